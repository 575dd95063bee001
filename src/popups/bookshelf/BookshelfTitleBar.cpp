/*
 * Lays out the title bar from right to left: exit, user and portal button on a panel, and the logo
 * at the left end. Exit and user taps leave the bar as its own events, while the portal button
 * opens the browser by itself.
 */
#include "popups/bookshelf/BookshelfTitleBar.h"

#include "events/TaveloEvent.h"
#include "platform/kit/ImageLoader.h"
#include "platform/system/Runtime.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/panels/base/Cells.h"

namespace tavelo {

BookshelfTitleBar::BookshelfTitleBar() : LayoutGroup({}, Anchors{.top = 0, .left = 0, .right = 0}) {
    constexpr qreal logoMargin = 10 * TaveloTheme::scale;

    auto* panel = add<LayoutGroup>(TaveloTheme::BUTTON_PANEL, Anchors{.top = 0, .left = 0, .right = 0});

    auto* exit = panel->add<Button>(TaveloTheme::BOOKSHELF_BUTTON_CLOSE, Anchors{.top = 0, .right = 0});
    exit->setLabel(Localization::getWord("button_exit"));
    raiseOnTap(*exit, *this, TaveloEvent(TaveloEvent::CLOSE));

    // Each button is anchored to the one made before it, half a cell apart, so the order of
    // creation matters.
    auto* user =
        panel->add<Button>(TaveloTheme::BOOKSHELF_BUTTON_USER, Anchors{.top = 0, .right = nextTo(exit, CELL / 2)});
    // Passes the tap on unchanged, so that a listener on the bar need not know the button.
    user->addEventListener(Event::TRIGGERED, this, &BookshelfTitleBar::dispatchEvent);

    auto* portal =
        panel->add<Button>(TaveloTheme::BOOKSHELF_BUTTON_PORTAL, Anchors{.top = 0, .right = nextTo(user, CELL / 2)});
    portal->setLabel(Localization::getWord("button_portal"));
    portal->addEventListener(Event::TRIGGERED, this, [] { Runtime::current().browse(Global::settings.portalUrl); });

    auto* logo = add<ImageLoader>(StyleName(), Anchors{.top = logoMargin, .left = logoMargin});
    // Leaves the same margin above and below within one cell.
    logo->setHeight(CELL - 2 * logoMargin);
    logo->setSource(TaveloTheme::texture("logo"));
}

} // namespace tavelo
