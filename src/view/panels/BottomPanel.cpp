/*
 * Builds the bar with page controls on the left, application controls on the right and the logo
 * between them. Most taps become events for others to handle, while bookmarks, the window's state
 * and the portal are dealt with here. The bookmark button and the pair of fullscreen buttons
 * mirror state kept elsewhere, so they are refreshed from it by their update methods.
 */
#include "view/panels/BottomPanel.h"

#include "platform/system/Runtime.h"
#include "platform/system/Window.h"
#include "utils/Global.h"
#include "view/panels/BottomPanelLogoHolder.h"
#include "view/panels/BottomPanelPageCounter.h"
#include "view/panels/base/Cells.h"

namespace tavelo {

BottomPanel::BottomPanel() {
    add<LayoutGroup>(TaveloTheme::BUTTON_PANEL, Anchors::fill());
    LayoutGroup* pageButtons = addPageButtons();
    LayoutGroup* applicationButtons = addApplicationButtons();
    // The logo is anchored to both groups, so they have to exist first.
    add<BottomPanelLogoHolder>()->setAnchors(
        {.top = 0, .left = nextTo(pageButtons), .right = nextTo(applicationButtons), .bottom = 0});

    addEventListener(TaveloEvent::UPDATE_BOOKMARK_STATE, this, &BottomPanel::updateBookmarkState);
    // Needs the two fullscreen buttons, which addApplicationButtons has just created.
    updateFullscreen();
}

void BottomPanel::setCurrentPage(const QString& pageTitle) {
    _pageCounter->setLabel(pageTitle);
}

void BottomPanel::updateFullscreen() {
    // Asks the window itself, so exactly one of the two buttons is offered, whichever way the
    // state came about.
    const bool isFullScreen = Window::current().displayState() == Window::DisplayState::FullScreenInteractive;
    setOffered(*_maximizeButton, !isFullScreen);
    setOffered(*_minimizeButton, isFullScreen);
}

LayoutGroup* BottomPanel::addPageButtons() {
    LayoutGroup* row = addCellGroup(*this, HorizontalLayout{}, {.left = 0, .bottom = 0});
    raiseOnTap(*addCell<Button>(*row, TaveloTheme::PREVIOUS_PAGE_BUTTON), *this,
               TaveloEvent(TaveloEvent::PREVIOUS_PAGE));
    _pageCounter = row->add<BottomPanelPageCounter>();
    // It needs no listener: a touch on it takes the focus from the counter, and that commits the typed page.
    addCell<Button>(*row, TaveloTheme::GO_BUTTON, "button_go");
    _bookmarkButton = addCell<ToggleButton>(*row, TaveloTheme::BOOKMARKS_BUTTON, "button_bookmarks");
    _bookmarkButton->addEventListener(Event::TRIGGERED, this, &BottomPanel::toggleBookmark);
    return row;
}

LayoutGroup* BottomPanel::addApplicationButtons() {
    LayoutGroup* row = addCellGroup(*this, HorizontalLayout{}, {.right = 0, .bottom = 0});
    const auto addButton = [&](StyleName style, const char* wordKey, auto action) {
        auto* button = addCell<Button>(*row, style, wordKey);
        button->addEventListener(Event::TRIGGERED, this, action);
        return button;
    };
    // The type is captured by value because the returned handler runs long after this call has
    // ended.
    const auto raising = [this](EventType type) { return [this, type] { dispatchEvent(TaveloEvent(type)); }; };
    const auto switchingTo = [this](Window::DisplayState state) {
        return [this, state] {
            Window::current().setDisplayState(state);
            // Reads the state back from the window instead of assuming that the requested one was
            // taken.
            updateFullscreen();
        };
    };

    using enum Window::DisplayState;
    addButton(TaveloTheme::EXIT_BUTTON, "button_exit", &BottomPanel::exit);
    // The address is read at the tap, so a change in the settings counts without rebuilding the
    // panel.
    addButton(TaveloTheme::PORTAL_BUTTON, "button_portal",
              [] { Runtime::current().browse(Global::settings.portalUrl); });
    addButton(TaveloTheme::BOOKSHELF_BUTTON, "button_bookshelf", raising(TaveloEvent::SHOW_BOOKSHELF));
    addButton(TaveloTheme::CONFIG_BUTTON, "button_config", raising(TaveloEvent::SHOW_CONFIG));
    _maximizeButton = addButton(TaveloTheme::MAXIMIZE_BUTTON, "button_maximize", switchingTo(FullScreenInteractive));
    _minimizeButton = addButton(TaveloTheme::MINIMIZE_BUTTON, "button_minimize", switchingTo(Normal));
    addButton(TaveloTheme::NEXT_PAGE_BUTTON, nullptr, raising(TaveloEvent::NEXT_PAGE));
    return row;
}

// Adds or removes the current page's bookmark according to how the button stood before the tap:
// unselected means add, selected means remove.
void BottomPanel::toggleBookmark() {
    const int page = Global::currentPage;
    // The button flips after this.
    if (!_bookmarkButton->isSelected()) {
        Global::bookmarks->addItem({.title = Localization::getWord("button_bookmark_text"),
                                    .page = page,
                                    .description = Global::getBookmarkDescriptionByPage(page)});
        return;
    }
    const int index = Global::bookmarks->indexWhere([&](const BookmarkItem& item) { return item.page == page; });
    // A negative index means that no bookmark has this page, and then there is nothing to remove.
    if (index >= 0)
        Global::bookmarks->removeItemAt(index);
}

void BottomPanel::updateBookmarkState() {
    // Looks up the page that is current now, so Global::currentPage has to be set before the event
    // is raised.
    _bookmarkButton->setSelected(Global::getBookmarkItem(Global::currentPage).has_value());
}

void BottomPanel::exit() {
    // Announced before the exit is requested, so that listeners can act on it first.
    dispatchEvent(Event(TaveloEvent::EXITING, Bubbles::Yes));
    Runtime::current().requestExit();
}

} // namespace tavelo
