// The work of the anchor layout: one pass that settles each child after the siblings it is anchored to. The two axes
// are settled apart, so a title may end at a button that starts below the title.
#pragma once

#include "platform/kit/Anchors.h"

#include <QHash>

#include <array>

namespace tavelo {

class AnchorPass {
public:
    static QSizeF measure(const QList<DisplayObject*>& items, Constraint constraint);
    static QSizeF arrange(const QList<DisplayObject*>& items, const QRectF& area);

private:
    enum Axis { X, Y };
    enum class Side { Start, End };
    struct Span {
        qreal start = 0;
        qreal length = 0;
    };

    AnchorPass(const QList<DisplayObject*>& items, QPointF origin, Constraint room);

    /// The anchor of an edge. A sibling that is out of the layout passes its own anchor on.
    std::optional<Anchor> anchorOf(const DisplayObject* item, Axis axis, Side side) const;
    /// Needs the room along `axis`.
    Span spanOf(const DisplayObject* item, Axis axis);
    Span settle(const DisplayObject* item, Axis axis);
    qreal wantedLength(const DisplayObject* item, Axis axis);
    qreal neededRoom(Axis axis);
    /// The room taken between an edge of `item` and that side of the parent.
    qreal reach(const DisplayObject* item, Axis axis, Side side, qsizetype depth = 0);

    const QList<DisplayObject*>& _items;
    QPointF _origin;
    std::array<std::optional<qreal>, 2> _room;
    std::array<QHash<const DisplayObject*, Span>, 2> _spans;
};

} // namespace tavelo
