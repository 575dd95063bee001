/*
 * Sets the row's height and supplies the labels from which the subclasses compose their rows.
 */
#include "view/itemrenderers/LibraryItemRenderer.h"

#include "theme/TaveloTheme.h"

namespace tavelo {

LibraryItemRenderer::LibraryItemRenderer(qreal height) {
    setHeight(height);
}

Label* LibraryItemRenderer::addText(StyleName style, Anchors anchors, qreal maxHeight) {
    auto* label = add<Label>(style, std::move(anchors));
    label->setWordWrap(true);
    label->setFitting(Label::Fitting::Elide);
    // Only the height is limited here; the width is left to the anchors.
    label->setMaximumSize({qInf(), maxHeight});
    return label;
}

Label* LibraryItemRenderer::addHeading() {
    // The top margin is taken off the band, which leaves 25 - 5 = 20 pixels for the title.
    return addText(TaveloTheme::LIBRARY_MATERIALS_TITLE_LABEL, {.top = MARGIN, .left = MARGIN, .right = MARGIN},
                   BAND_HEIGHT - MARGIN);
}

Label* LibraryItemRenderer::addPageLabel() {
    return add<Label>(TaveloTheme::LIBRARY_CONTENTS_PAGE_LABEL, Anchors{.right = MARGIN, .bottom = MARGIN});
}

} // namespace tavelo
