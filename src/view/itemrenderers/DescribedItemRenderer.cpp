/*
 * Builds one of two row layouts from the same three labels, chosen once in the constructor, so
 * that setTexts can fill them without knowing which is in use.
 */
#include "view/itemrenderers/DescribedItemRenderer.h"

#include "theme/TaveloTheme.h"
#include "utils/Global.h"

namespace tavelo {
namespace {

constexpr int EXCERPT_LENGTH = 40;

} // namespace

DescribedItemRenderer::DescribedItemRenderer(Lines lines) : _titleLabel(addHeading()), _pageLabel(addPageLabel()) {
    if (lines == Lines::TitleAndDescription) {
        _descriptionLabel =
            addText(TaveloTheme::LIBRARY_MATERIALS_DESCRIPTION_LABEL,
                    {.left = MARGIN, .right = nextTo(_pageLabel, MARGIN), .bottom = MARGIN}, CARD_TEXT_HEIGHT);
        return;
    }
    // Replaces the bottom corner anchors that addPageLabel gave it.
    _pageLabel->setAnchors({.right = MARGIN, .centerY = 0});
    _descriptionLabel =
        addText(TaveloTheme::LIBRARY_SEARCH_WORD_LABEL,
                {.left = MARGIN, .right = nextTo(_pageLabel, MARGIN), .centerY = 0}, ROW_HEIGHT - 2 * MARGIN);
}

void DescribedItemRenderer::setTexts(const QString& title, const QString& description, int page) {
    _titleLabel->setText(title);
    _descriptionLabel->setText(description);
    _pageLabel->setText(QString::number(page));
}

QString DescribedItemRenderer::excerpt(QString text) {
    // Each break character becomes a space before the text is cropped, so a carriage return with a
    // line feed hands two spaces to cropText.
    return Global::cropText(text.replace('\r', ' ').replace('\n', ' '), EXCERPT_LENGTH);
}

} // namespace tavelo
