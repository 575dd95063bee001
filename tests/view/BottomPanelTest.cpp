/*
 * Drives the bottom bar as a reader would, by tapping and typing, and checks what comes out of it.
 * The results show in three places: events recorded from the bar, the fake desktop and window, and
 * the bar's own look. Some tests also read or set the current page and the bookmarks in Global.
 */
#include "view/panels/BottomPanel.h"

#include "events/Payloads.h"
#include "platform/display/Image.h"
#include "support/ThemedStageTest.h"
#include "view/panels/BottomPanelLogoHolder.h"

namespace tavelo::test {
namespace {

using Style = TaveloTheme;

struct BottomBar : ThemedStageTest {
    BottomPanel* bar = root->add<BottomPanel>();

    BottomBar() {
        bar->setAnchors({.left = 0, .right = 0, .bottom = 0});
        record(bar, {TaveloEvent::GOTO_PAGE, TaveloEvent::PREVIOUS_PAGE, TaveloEvent::NEXT_PAGE,
                     TaveloEvent::SHOW_CONFIG, TaveloEvent::SHOW_BOOKSHELF});
    }

    // Compares as pixels, so it notices both the text and whether the input lies over the button.
    static QImage counter() { return screenshot().copy(boxOf(control(Style::PAGE_COUNTER_BUTTON)).toRect()); }
};

TEST_F(BottomBar, TheCounterTakesOnlyPagesOfTheBookAndAlwaysGetsItsTextBack) {
    bar->setCurrentPage("4 - 5");
    const QImage atRest = counter();
    // Characters other than digits are dropped and leading zeros do not count. Page 8 is accepted
    // and 9 is not. 4294967297 is 2^32 + 1, which would pass as page 1 if it were cut to 32 bits.
    // A 0 here means that no event is expected.
    const std::pair<const char*, int> entries[] = {
        {"7", 7}, {"0000000000007", 7}, {"8", 8}, {"a-3", 3}, {"9", 0}, {"0", 0}, {"", 0}, {"4294967297", 0},
    };
    for (const auto& [typed, page] : entries) {
        SCOPED_TRACE(typed);
        choose(Style::PAGE_COUNTER_INPUT);
        type(typed);
        EXPECT_NE(counter(), atRest);
        pressKey(Qt::Key_Return);
        // heard() also empties the record, so each round sees only its own events. The payload is
        // read only if there was one, since it would otherwise be that of an earlier round.
        EXPECT_EQ(heard().isEmpty() ? 0 : lastPayload<PagePayload>().page, page);
        EXPECT_EQ(counter(), atRest);
    }
}

TEST_F(BottomBar, GoCommitsTheTypedPageOnce) {
    for (const TouchDevice device : {TouchDevice::Mouse, TouchDevice::Finger}) {
        useDevice(device);
        choose(Style::PAGE_COUNTER_INPUT);
        type("5");
        choose(Style::GO_BUTTON);
        // The first tap has used up the typed page, so the second must send nothing.
        choose(Style::GO_BUTTON);
        EXPECT_EQ(heard(), "gotoPage");
        EXPECT_EQ(lastPayload<PagePayload>().page, 5);
    }
}

TEST_F(BottomBar, TheBookmarkFollowsThePage) {
    const auto turnTo = [&](int page) {
        // The page has to be set before the event, because the event carries no page of its own.
        Global::currentPage = page;
        bar->dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_BOOKMARK_STATE));
        return isSelected(Style::BOOKMARKS_BUTTON);
    };
    // The sign is part of the page. The first tap marks -2, the page the test starts on, so 2 is
    // still unmarked and gets its own bookmark. Back on -2, the last tap removes that one, and
    // only 2 remains.
    choose(Style::BOOKMARKS_BUTTON);
    EXPECT_FALSE(turnTo(2));
    choose(Style::BOOKMARKS_BUTTON);
    EXPECT_TRUE(turnTo(-2));
    choose(Style::BOOKMARKS_BUTTON);
    EXPECT_FALSE(isSelected(Style::BOOKMARKS_BUTTON));
    EXPECT_EQ(Global::bookmarks->items(), std::vector<BookmarkItem>({{"Bookmark", 2, "Water\nLakes"}}));
}

TEST_F(BottomBar, ItsButtonsReachTheOwnerTheDesktopAndTheWindow) {
    for (const StyleName style : {Style::PREVIOUS_PAGE_BUTTON, Style::NEXT_PAGE_BUTTON, Style::CONFIG_BUTTON,
                                  Style::BOOKSHELF_BUTTON, Style::PORTAL_BUTTON})
        choose(style);
    EXPECT_EQ(heard(), "previousPage nextPage showConfig showBookshelf");
    // The portal button raises no recorded event: its address goes straight to the desktop.
    EXPECT_EQ(desktop.opened, QList{QUrl(settings().portalUrl)});

    choose(Style::MAXIMIZE_BUTTON);
    EXPECT_EQ(window.displayState(), Window::DisplayState::FullScreenInteractive);
    EXPECT_TRUE(controls(Style::MAXIMIZE_BUTTON).isEmpty());
    // The bar hangs on root's edges, so root takes the stage's present size before the next button
    // is looked up and tapped.
    root->setSize(stage().width(), stage().height());
    choose(Style::MINIMIZE_BUTTON);
    EXPECT_EQ(window.displayState(), Window::DisplayState::Normal);
    EXPECT_TRUE(controls(Style::MINIMIZE_BUTTON).isEmpty());
}

TEST_F(BottomBar, ExitAnnouncesItselfBeforeItQuits) {
    bool announcedInTime = false;
    // The listener runs while the event is dispatched, so it can tell whether the exit status was
    // already set at that moment.
    root->addEventListener(TaveloEvent::EXITING, root, [&] { announcedInTime = !desktop.exitStatus; });
    choose(Style::EXIT_BUTTON);
    EXPECT_TRUE(announcedInTime);
    EXPECT_EQ(desktop.exitStatus, 0);
}

TEST_F(BottomBar, TheLogoShrinksButNeverGrows) {
    const auto* logo = bar->findChild<BottomPanelLogoHolder*>()->findChild<Image*>();
    // At 807.5 both sides are halved, from 160 x 52 to 80 x 26, so the proportions hold. At 700
    // there is no room left and the logo vanishes, yet its centre still follows the width.
    for (const auto& [width, size] : {std::pair(1024.0, QSizeF(160, 52)), {807.5, {80, 26}}, {700, {0, 0}}}) {
        root->setWidth(width);
        EXPECT_EQ(boxOf(logo).size(), size);
        EXPECT_DOUBLE_EQ(centerOf(logo).x(), (width - 62.5) / 2);
    }
}

} // namespace

} // namespace tavelo::test
