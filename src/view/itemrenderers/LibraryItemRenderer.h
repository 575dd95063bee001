// The base of the library's rows. Their sizes are pixels: the theme's scale does not apply to them.
#pragma once

#include "platform/kit/Label.h"
#include "platform/kit/List.h"

namespace tavelo {

class LibraryItemRenderer : public ItemRenderer {
    Q_OBJECT

protected:
    static constexpr qreal MARGIN = 5;
    /// The top of a row, which holds one line of a title; a row of a file is no higher.
    static constexpr qreal BAND_HEIGHT = 25;
    static constexpr qreal ROW_HEIGHT = 100;
    /// Below the title there is room for three lines of a contents title, or four of a description.
    static constexpr qreal CARD_TEXT_HEIGHT = 58;

    explicit LibraryItemRenderer(qreal height = ROW_HEIGHT);

    /// A text that wraps, and ends in an ellipsis where it would be higher than `maxHeight`.
    Label* addText(StyleName style, Anchors anchors, qreal maxHeight);
    /// The title along the top.
    Label* addHeading();
    /// The page number in the bottom right corner.
    Label* addPageLabel();
};

} // namespace tavelo
