/*
 * Turns a table into a column of buttons: each row gives the style, the word and the event of one
 * button. A tap starts the slide back and raises the row's event from the menu itself.
 */
#include "popups/bookshelf/BookshelfUserMenu.h"

#include "view/panels/base/Cells.h"

namespace tavelo {
namespace {

// The order of the rows is the order in the column.
constexpr struct {
    StyleName style;
    const char* wordKey;
    EventType raised;
} ENTRIES[] = {
    {TaveloTheme::BOOKSHELF_BUTTON_LOGOUT, "button_bookshelf_logoff", TaveloEvent::NET_LOGOUT},
    {TaveloTheme::BOOKSHELF_BUTTON_DELETE, "button_bookshelf_delete", TaveloEvent::NET_DELETE},
    {TaveloTheme::BOOKSHELF_BUTTON_HOME, "button_bookshelf_home", TaveloEvent::NET_HOME},
    {TaveloTheme::BOOKSHELF_BUTTON_HELP, "button_bookshelf_help", TaveloEvent::NET_HELP},
};

} // namespace

BookshelfUserMenu::BookshelfUserMenu() : SlidingPanel({.edge = &Anchors::top, .hidden = -3 * CELL, .shown = CELL}) {
    setAnchors({.top = targetTop(), .right = 1.5 * CELL});
    LayoutGroup* column = addCellGroup(*this, VerticalLayout{});
    for (const auto& [style, wordKey, raised] : ENTRIES) {
        auto* button = addCell<Button>(*column, style, wordKey);
        button->addEventListener(Event::TRIGGERED, this, &BookshelfUserMenu::hide);
        raiseOnTap(*button, *this, TaveloEvent(raised));
    }
}

void BookshelfUserMenu::hide() {
    // The buttons stop taking touches as soon as the slide back begins, so a second tap on the
    // moving menu cannot raise another event.
    setTouchable(false);
    SlidingPanel::hide();
}

} // namespace tavelo
