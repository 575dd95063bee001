// Lays out one page. A page is a column of blocks, and each kind of block is one function (see Blocks.h).
#pragma once

#include "sample/Book.h"
#include "sample/Canvas.h"

namespace tavelo::sample {

inline constexpr QSize PAGE_SIZE(1510, 2048);
inline constexpr QRectF PAGE(0, 0, PAGE_SIZE.width(), PAGE_SIZE.height());

/// A mark, and the top left corner of the spot left free for its icon.
struct PlacedMark {
    const Node* node;
    QPointF corner;
};

/// A page in the making. It refers into its book, which must outlive it.
struct Sheet {
    const Book& book;
    const Page& page;
    Canvas canvas = {};
    std::vector<PlacedMark> marks = {};

    /// The style of running text, or of text that much larger.
    TextStyle body(qreal factor = 1) const { return {.size = page.node.number("size", TextStyle().size) * factor}; }
};

/// Throws when the page overflows.
Sheet typeset(const Book& book, const Page& page);

} // namespace tavelo::sample
