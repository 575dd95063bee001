// The ways in which a container places its children. A layout is a plain value: `setLayout(HorizontalLayout{.gap =
// 5})`.
#pragma once

#include "platform/display/DisplayObject.h"

#include <variant>

namespace tavelo {

enum class Align {
    Start,
    Center,
    End,
    Stretch, ///< Across a row or column, and for the items of a tile layout.
};

/// How far in from the start something stands when `room` is left over.
qreal alignedOffset(Align align, qreal room);

/// Each control by its `Anchors`.
struct AnchorLayout {};

struct HorizontalLayout {
    qreal gap = 0;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
};

struct VerticalLayout {
    qreal gap = 0;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
};

/// Cells as large as the largest child, filled row by row, on pages side by side. A page is as large as the container;
/// its columns are spread over its width, and its rows are centred.
struct TileLayout {
    qreal gap = 0;
    Align itemAlign = Align::Stretch; ///< A child within its cell.
    int maxPerPage = 0;               ///< 0 for as many as fit.
};

using Layout = std::variant<AnchorLayout, HorizontalLayout, VerticalLayout, TileLayout>;

/// The size that the children of `container` need.
QSizeF measureChildren(const Layout& layout, const DisplayObject& container, Constraint constraint);

/// Places the children of `container` in `area`, and gives the size that they take from its corner on, which may be
/// more.
QSizeF arrangeChildren(const Layout& layout, const DisplayObject& container, const QRectF& area);

} // namespace tavelo
