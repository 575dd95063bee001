/*
 * Stacks a spinner above a localized line of text on a centred, padded plate; the order in which
 * the two are added is their order from top to bottom.
 */
#include "popups/bookshelf/BookshelfLoadingPopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"
#include "view/Spinner.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;

} // namespace

BookshelfLoadingPopup::BookshelfLoadingPopup() {
    auto* plate = add<LayoutGroup>(StyleName(), Anchors::center());
    plate->setBackground(TaveloTheme::instance()->textures().netConnectionErrorBgSkinTexture);
    plate->setPadding(60 * SCALE);
    plate->setLayout(VerticalLayout{.gap = 50 * SCALE, .horizontalAlign = Align::Center});
    // The anchors stay empty, as the column places the spinner.
    plate->add<Spinner>(Anchors{});
    plate->add<Label>(TaveloTheme::POPUP_TITLE_LABEL)->setText(Localization::getWord("connection_loading_bookshelf"));
}

} // namespace tavelo
