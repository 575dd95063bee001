#include "view/itemrenderers/ExplanationItemRenderer.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

constexpr qreal ROW_HEIGHT = 68 * TaveloTheme::scale;
/// In pixels, whatever the scale: it only keeps the text off the edges.
constexpr qreal TEXT_MARGIN = 5;

} // namespace

ExplanationItemRenderer::ExplanationItemRenderer()
    : _titleLabel(add<Label>(TaveloTheme::POPUP_EXPLANATIONS_LIST_ITEM_LABEL,
                             Anchors{.left = TEXT_MARGIN, .right = TEXT_MARGIN, .centerY = 0})),
      _upSkin(TaveloTheme::instance()->textures().listItemUpSkinTexture),
      _selectedSkin(TaveloTheme::instance()->textures().listItemSelectSkinTexture) {
    setHeight(ROW_HEIGHT);
    _titleLabel->setWordWrap(true);
    _titleLabel->setFitting(Label::Fitting::Elide);
    _titleLabel->setMaximumSize({qInf(), ROW_HEIGHT});
    // The theme gives every row the unselected look when it first arrives, whatever its state.
    addEventListener(Event::ADDED_TO_STAGE, this, &ExplanationItemRenderer::showBackground);
}

void ExplanationItemRenderer::showItem(const ExplanationItem& item) {
    _titleLabel->setText(item.title);
}

void ExplanationItemRenderer::showBackground() {
    setBackground(isSelected() ? _selectedSkin : _upSkin);
}

} // namespace tavelo
