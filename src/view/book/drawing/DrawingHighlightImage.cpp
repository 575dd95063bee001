/*
 * Collects the character rectangles of the search hits whose page equals the given one and paints
 * them in one call, even when there are none.
 */
#include "view/book/drawing/DrawingHighlightImage.h"

#include "utils/Global.h"

namespace tavelo {

void DrawingHighlightImage::select(std::optional<int> page) {
    std::vector<CharacterRect> pageRectangles;
    for (const SelectionItem& word : Global::searchHighlight) {
        if (word.page == page)
            pageRectangles.insert(pageRectangles.end(), word.rectArray.begin(), word.rectArray.end());
    }
    cover(pageRectangles);
}

} // namespace tavelo
