// The blocks that pages are made of, one for each element of the content files.
//
// A block is set from the top of `slot` across its width, and returns the height that it took. The slot's height is
// an offer: a block that can stretch takes it all, and one that needs more takes more.
//
// Two attributes go on any block: `grow` gives it the room that its column has to spare, and `share` is its relative
// width inside <columns>.
#pragma once

#include "sample/Typesetter.h"

namespace tavelo::sample::blocks {

inline constexpr qreal GAP = 28;
inline constexpr qreal RADIUS = 24;

using Block = qreal(Sheet& sheet, const Node& node, const QRectF& slot);

// Typesetter.cpp
Block column;  ///< its children one below the other
Block columns; ///< its children side by side, equally tall

// TextBlocks.cpp
Block lesson;    ///< <lesson number>: a title that is listed under its chapter
Block heading;   ///< <h size>
Block paragraph; ///< <p>, and the larger <lead>
Block list;      ///< <bullets> or the numbered <steps>, of <item>
Block box;       ///< <box kind title>: a tinted column
Block table;     ///< <table shares> of <row>, with "|" between the cells; the first row is the head
Block lines;     ///< <lines count>: ruled lines to write on
Block contents;  ///< the book's chapters and lessons
Block mark;      ///< the invitation to tap a mark; see Marks.h

// PictureBlocks.cpp
Block chapter; ///< <chapter number colour art height>: opens a page, under a picture if it has one
Block figure;  ///< <figure art height> with its caption and <label at to colour>; with `height` it is cropped to fit
Block card;    ///< <card sprite title arrow>: a small picture over a few words
Block chart;   ///< <chart height> of <bar value>

// Covers.cpp
void frontCover(Sheet& sheet); ///< <front art>, with an optional <badge>
void backCover(Sheet& sheet);  ///< <back sprites>, with the blurb and its <item icon>

} // namespace tavelo::sample::blocks
