// Translucent colour over printed characters, in the page space. Where two of them overlap it is no darker.
#pragma once

#include "model/SelectionItem.h"
#include "platform/display/DisplayObject.h"

#include <QColor>

namespace tavelo {

class CharacterPaint : public DisplayObject {
    Q_OBJECT

public:
    CharacterPaint(QRgb color, float alpha);

    /// Replaces what is painted.
    void cover(const std::vector<CharacterRect>& characters);
    void clear() { cover({}); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QColor _color;
    /// Neighbours on a line are one box.
    QList<QRectF> _boxes;
};

} // namespace tavelo
