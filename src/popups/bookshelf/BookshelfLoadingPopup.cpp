#include "popups/bookshelf/BookshelfLoadingPopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"
#include "view/Spinner.h"

namespace tavelo {

BookshelfLoadingPopup::BookshelfLoadingPopup() {
    add<Spinner>(Anchors::center());
    auto* centre = add<Control>(StyleName(), Anchors::center());
    add<Label>(TaveloTheme::POPUP_TITLE_LABEL, Anchors{.top = nextTo(centre, 200 * TaveloTheme::scale), .centerX = 0})
        ->setText(Localization::getWord("connection_loading_bookshelf"));
}

} // namespace tavelo
