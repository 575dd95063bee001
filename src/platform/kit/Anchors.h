// Where a control stands in its parent's anchor layout.
#pragma once

#include "platform/display/DisplayObject.h"

namespace tavelo {

/// The distance of an edge from the same edge of the parent, or from the facing edge of a sibling.
struct Anchor {
    Anchor(qreal offset = 0) : offset(offset) {}

    qreal offset;
    QPointer<DisplayObject> sibling;
};

/// `.top = nextTo(header, gap)` puts a control `gap` below the header.
inline Anchor nextTo(DisplayObject* sibling, qreal offset = 0) {
    Anchor anchor(offset);
    anchor.sibling = sibling;
    return anchor;
}

/// Two opposite edges stretch the control, and an edge counts before a centre. Along an axis without any anchor the
/// control stays where it was put.
struct Anchors {
    std::optional<Anchor> top{};
    std::optional<Anchor> left{};
    std::optional<Anchor> right{};
    std::optional<Anchor> bottom{};
    std::optional<qreal> centerX{}; ///< The offset from the parent's centre.
    std::optional<qreal> centerY{};

    static Anchors fill(qreal margin = 0) { return {.top = margin, .left = margin, .right = margin, .bottom = margin}; }
    static Anchors center() { return {.centerX = 0, .centerY = 0}; }

    bool isEmpty() const { return !top && !left && !right && !bottom && !centerX && !centerY; }
};

} // namespace tavelo
