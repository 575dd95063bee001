/*
 * Checks which page pictures are on screen while a reader turns, zooms, changes books, goes to the
 * shelf and meets damaged files. The fixture paints each page in a colour that encodes its book
 * and file, so a test reads a pixel on either side and compares a short text with the expected
 * spread. Files 1 and 2 are the covers and display page n is file n + 2, so "2 - 3" shows files 4
 * and 5. Tests of damage change the files of the downloaded copy in the storage folder, while the
 * publisher's package stays whole for a later transfer.
 */
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "popups/connection/BookshelfPopup.h"
#include "popups/connection/LoginPopup.h"
#include "support/ReadingTest.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/book/PageHolder.h"
#include "view/book/PageRenderer.h"
#include "view/itemrenderers/ContentsItemRenderer.h"

#include <QDir>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

/// Book "7" and book "8" have pages of one colour each, from which a test reads which file is on screen.
struct Spread : ReadingTest {
    // Red holds the file and blue the book, each times 25, so the highest value is 8 * 25 = 200
    // and fits a colour channel. The gap leaves room for the small shifts of JPEG: a reading up to
    // 12 off still rounds to the right number.
    static constexpr int STEP = 25;

    // The pictures replace those of the published package before the book is opened, so the copy
    // that is read has the colours.
    Spread() {
        for (const QString id : {"7", "8"}) {
            publisher.publish(id);
            for (int file = 1; file <= 8; ++file) {
                QImage page(755, 1024, QImage::Format_RGB32);
                page.fill(QColor(file * STEP, 0, id.toInt() * STEP));
                // An ASSERT returns from its function and so cannot stand in a constructor; a
                // failed save is reported and the set-up goes on.
                EXPECT_TRUE(page.save(publisher.library.packageFolder(id, "1.0.0") + pageFile(file), "jpg", 100));
            }
        }
        restart();
        signIn();
        openBook();
    }

    // Begins with a slash, to be appended to a package folder.
    static QString pageFile(int number) { return QString("/files/page/%1.jpg").arg(number); }

    /// Such as "7:3" for file 3 of book 7.
    static QString fileAt(QPointF position) {
        // The painted pages have no green. Green above 240 is read as a blank white page, and
        // anything between 10 and 240 as no page at all. Red 76 with blue 174 gives 3.04 and 6.96,
        // which round to "7:3".
        const QColor colour = colourAt(position);
        if (colour.green() > 10)
            return colour.green() > 240 ? "blank" : "none";
        return QString("%1:%2").arg(qRound(colour.blue() / double(STEP))).arg(qRound(colour.red() / double(STEP)));
    }

    static constexpr QPointF LEFT{400, 640};
    static constexpr QPointF RIGHT{800, 600};
    // Joins the counter and both sides, as in "2 - 3 | 7:4 7:5".
    static QString shown() { return counter() + " | " + fileAt(LEFT) + ' ' + fileAt(RIGHT); }
};

// Goes one step back from the covers, which changes nothing, and then forward through the book.
TEST_F(Spread, TurnsFromTheCoversToTheEndAndHoldsOnlyWhatIsShown) {
    previous();
    // The last spread is listed twice because a further step at the end must stay there.
    for (const char* spread : {"- | 7:2 7:1", "0 - 1 | blank 7:3", "2 - 3 | 7:4 7:5", "4 - 5 | 7:6 7:7",
                               "6 - 7 | 7:8 none", "6 - 7 | 7:8 none"}) {
        EXPECT_EQ(shown(), spread);
        next();
    }
    // These pictures were shown on the way, and at the last spread their textures must be gone.
    for (const char* name : {"1", "2", "3", "7"})
        EXPECT_FALSE(Global::assetManager->getTexture(name)) << name;

    // Page 3 is the right half of its spread, so the even page before it comes along.
    goTo(3);
    EXPECT_EQ(shown(), "2 - 3 | 7:4 7:5");
    // Page 2 is already in view, 8 and 0 are not accepted, and the last number is too large for 32
    // bits.
    for (const char* noChange : {"2", "8", "0", "99999999999"}) {
        typePage(noChange);
        EXPECT_EQ(shown(), "2 - 3 | 7:4 7:5") << noChange;
    }

    pressButton(Style::LIBRARY_BUTTON);
    turnBy(findAll<ContentsItemRenderer>().first());
    EXPECT_EQ(counter(), "0 - 1");
}

// Compares the edges of the two pages with the view around them, in one window of common shape and
// one very wide.
TEST_F(Spread, ThePagesMeetAtTheSpineWithinTheirMarginsAtEverySize) {
    EXPECT_NEAR(onPage(Right, 0, 0).x() - onPage(Left, 1, 0).x(), 20, 0.01) << "the covers stand apart";
    goTo(2);
    for (const QSize window : {QSize(1063, 763), QSize(1920, 700)}) {
        resizeWindow(window);
        const QRectF view = boxOf(find<PageRenderer>());
        const QRectF spread(onPage(Left, 0, 0), onPage(Right, 1, 1));
        EXPECT_NEAR(onPage(Left, 1, 0).x(), onPage(Right, 0, 0).x(), 0.01);
        EXPECT_NEAR(spread.center().y(), view.center().y(), 0.01);
        // Two pages side by side are 1510 to 1024, about 1.47.
        EXPECT_NEAR(spread.width() / spread.height(), 2 * 755.0 / 1024, 0.01);
        // The tighter direction sets the size. A spread bound by the height leaves 40 there, and
        // 40 / 2 is 20; one bound by the width leaves 80, and 80 / 4 is 20.
        EXPECT_NEAR(std::min((view.width() - spread.width()) / 4, (view.height() - spread.height()) / 2), 20, 0.5);
    }
}

// A double tap switches between the spread and a single page, and the counter changes its form
// with it, from "2 - 3" to "3/8".
TEST_F(Spread, ZoomsScrollsAndStepsByFingerAndComesBackWithTheEvenPageLeft) {
    useDevice(TouchDevice::Finger);
    goTo(2);
    doubleTap(RIGHT);
    EXPECT_EQ(shown(), "3/8 | 7:5 7:5");
    EXPECT_EQ(onPage(Right, 0, 0), boxOf(find<PageRenderer>()).topLeft());
    // A drag of 300 upwards moves the page by the same amount. The next page starts at its top
    // again.
    drag({500, 600}, {500, 300});
    EXPECT_EQ(onPage(Right, 0, 0).y(), -300);

    // In the single view a step is one page, from 3 to 4. Page 4 is even, so the spread that
    // returns has it on the left.
    next();
    EXPECT_EQ(shown(), "4/8 | 7:6 7:6");
    EXPECT_EQ(onPage(Right, 0, 0).y(), 0);
    doubleTap(RIGHT);
    EXPECT_EQ(shown(), "4 - 5 | 7:6 7:7");

    doubleTap(LEFT);
    goTo(1);
    EXPECT_EQ(shown(), "1/8 | 7:3 7:3");
    doubleTap(LEFT);
    EXPECT_EQ(shown(), "0 - 1 | blank 7:3");

    goTo(4);
    doubleTap(RIGHT);
    // Page 7 has no file, as 7 + 2 is more than 8, so file 8 of page 6 stays in view.
    goTo(7);
    EXPECT_EQ(fileAt(RIGHT), "7:8") << "the page before shows where there is none";
    doubleTap(RIGHT);
    EXPECT_EQ(shown(), "6 - 7 | 7:8 none");

    // With the delete pen chosen, a double tap belongs to the pen and must not zoom.
    choosePen(Style::PEN_DELETE_BUTTON);
    doubleTap(LEFT);
    EXPECT_EQ(counter(), "6 - 7");
}

TEST_F(Spread, AnotherBookOpensOnItsCoversWhateverWasUnderWay) {
    goTo(2);
    search("era");
    // The centre of the second rectangle of the first hit, in shares of the page as `onPage` takes
    // them.
    const QPointF letter = Global::searchHighlight.at(0).rectArray[1].toRectF().center();
    const QPointF hit = onPage(Left, letter.x(), letter.y());
    choosePen(Style::PEN_FREE_BUTTON2);
    drag(onPage(Left, 0.2, 0.7), onPage(Left, 0.8, 0.7));
    pressButton(Style::CURSOR_BUTTON);
    // Proves that the stroke and the highlight do change these two points; without that, the plain
    // colour found later would mean nothing.
    ASSERT_NE(fileAt(onPage(Left, 0.5, 0.7)), "7:4");
    ASSERT_NE(fileAt(hit), "7:4");

    // In the middle of a zoom into the right page, and of a turn.
    tap(RIGHT);
    tap(RIGHT);
    // Stops while the zoom is still moving, so that the turn and the change of book arrive in the
    // middle of it.
    advance(0.2);
    find<PageRenderer>()->nextPage();
    root().dispatchEvent(TaveloEvent(TaveloEvent::CHANGE_BOOK, ChangeBookPayload{"books/7", "7", {}, {}}));
    waitFor([] { return shown() == "- | 7:2 7:1"; });

    doubleTap(RIGHT);
    goToShelf();
    openBook("8");
    EXPECT_EQ(shown(), "- | 8:2 8:1");
    goTo(2);
    EXPECT_EQ(fileAt(onPage(Left, 0.5, 0.7)), "8:4") << "where the stroke was";
    EXPECT_EQ(fileAt(hit), "8:4");
}

// Page 2 is missing and page 5 is no picture; both count as blank, and their neighbours still
// show.
TEST_F(Spread, MissingPicturesDoNotStopTheReading) {
    QFile::remove(inStorage("books/7" + pageFile(4)));
    writeFile(inStorage("books/7" + pageFile(7)), "no picture");
    QDir(inStorage("books/7/files/thumb")).removeRecursively();
    goToShelf();
    openBook();
    goTo(2);
    EXPECT_EQ(shown(), "2 - 3 | blank 7:5");
    next();
    EXPECT_EQ(shown(), "4 - 5 | 7:6 blank");
}

// Page 4 is cut while pages 2 and 3 are in view, so the damage is met on turning. That marks the
// package as incomplete, and the shelf then offers the download.
TEST_F(Spread, APageCutShortOffersTheBookAgainWhileTheOtherPagesShow) {
    goTo(2);
    choosePen(Style::PEN_FREE_BUTTON2);
    drag(onPage(Left, 0.2, 0.2), onPage(Left, 0.8, 0.2));
    pressButton(Style::CURSOR_BUTTON);
    const QString cut = inStorage("books/7" + pageFile(6));
    writeFile(cut, readFile(cut).chopped(readFile(cut).size() / 2));

    next();
    EXPECT_EQ(shown(), "4 - 5 | blank 7:7");
    EXPECT_FALSE(BookPackage("7").isComplete());
    previous();
    EXPECT_EQ(shown(), "2 - 3 | 7:4 7:5");
    EXPECT_NE(fileAt(onPage(Left, 0.5, 0.2)), "7:4") << "the stroke";

    goToShelf();
    EXPECT_FALSE(tile("7")->downloaded()) << "its download is offered again";
    // Drawings are kept under the user, outside books/7, and so outlast a new transfer of the
    // book.
    EXPECT_TRUE(readFile(inStorage("pupil/7/data/drawings.dat")).contains(R"("page":2)"));
    transfer("7");
    openBook();
    goTo(4);
    EXPECT_EQ(shown(), "4 - 5 | 7:6 7:7");
    goTo(2);
    EXPECT_NE(fileAt(onPage(Left, 0.5, 0.2)), "7:4") << "the user's data stay";
}

TEST_F(Spread, OfflineABookWithAPageCutShortStaysOnTheShelfUntilItCanBeFetchedAgain) {
    // So that the offline shelf is never empty.
    goToShelf();
    transfer("8");
    openBook();
    const QString cut = inStorage("books/7" + pageFile(6));
    writeFile(cut, readFile(cut).chopped(readFile(cut).size() / 2));
    // The service must come back on the same port, since the running program keeps the address it
    // started with.
    const quint16 port = publisher.service.port();
    publisher.service.close();
    goTo(4);
    EXPECT_EQ(shown(), "4 - 5 | blank 7:7");

    goToShelf();
    ASSERT_TRUE(tile("7"));
    // Offline the book could not be fetched again, so it still counts as downloaded and its other
    // pages can be read.
    EXPECT_TRUE(tile("7")->downloaded());
    openBook();
    goTo(2);
    EXPECT_EQ(shown(), "2 - 3 | 7:4 7:5");

    ASSERT_TRUE(publisher.service.listen(port));
    goToShelf();
    EXPECT_FALSE(tile("7")->downloaded()) << "its download is offered again";
    transfer("7");
    openBook();
    goTo(4);
    EXPECT_EQ(shown(), "4 - 5 | 7:6 7:7");
}

TEST_F(Spread, ABookThatCannotBeOpenedLeavesTheShelfAndTheOpenBookAsTheyWere) {
    goTo(2);
    goToShelf();
    transfer("8");
    // Damaged only after the transfer, which would otherwise bring a whole file in its place.
    writeFile(inStorage("books/8/outlineLinkLanguage.xml"), "damaged");
    openBook("8");
    EXPECT_TRUE(findLabel(Localization::getWord("book_open_failed")));
    pressButton("OK");
    EXPECT_TRUE(tile("7"));
    EXPECT_FALSE(tile("8")->downloaded()) << "its download is offered again";
    EXPECT_FALSE(BookPackage("8").isComplete());
    // With a book still open behind the shelf, this leads back to it at the page it was left on.
    pressButton("Exit");
    EXPECT_EQ(shown(), "2 - 3 | 7:4 7:5");

    goToShelf();
    EXPECT_FALSE(tile("8")->downloaded());
    // Counted first, so that the check shows one real request rather than a tile that only changed
    // its look.
    const qsizetype transfers = proxy.requests("book/content").size();
    transfer("8");
    EXPECT_EQ(proxy.requests("book/content").size(), transfers + 1);
    openBook("8");
    EXPECT_EQ(shown(), "- | 8:2 8:1");
}

TEST_F(Spread, TheWayBackToTheShelfAsksForNothingOnlineOrOffline) {
    publisher.library.writeBanner();
    goToShelf();
    EXPECT_TRUE(tile("8"));
    // One request came from the form and one from the way back, which signs in without asking. The
    // banner was asked for only with the first.
    EXPECT_EQ(proxy.requests("authenticate").size(), 2);
    EXPECT_EQ(proxy.requests("api/banner").size(), 1);

    openBook();
    publisher.service.close();
    goToShelf();
    // Book 8 was not downloaded, so the offline shelf leaves it out.
    EXPECT_FALSE(tile("8"));
    openBook();
    EXPECT_EQ(shown(), "- | 7:2 7:1");

    goToShelf();
    logOut();
    EXPECT_FALSE(Global::assetManager->getTexture("1"));
    EXPECT_FALSE(Global::assetManager->getTextureAtlas("thumb0"));
}

// Signs in as pupil, teacher and reader in turn and reads which tools are there: notes, then
// attachments.
TEST_F(Spread, EachKindOfUserGetsItsOwnToolsAndNoOpenPanelOfTheLast) {
    const auto tools = [] {
        return QList{bool(findButton(Style::NOTES_BUTTON)), bool(findButton(Style::ATTACH_BUTTON))};
    };
    const auto changeUser = [this](const QString& user) {
        goToShelf();
        logOut();
        signIn(user);
        openBook();
    };
    EXPECT_EQ(tools(), (QList{true, false}));
    changeUser("teacher");
    EXPECT_EQ(tools(), (QList{true, true}));

    // Opening the attach panel replaces the library panel. It is left open on purpose, to see that
    // it is gone for the next user.
    pressButton(Style::LIBRARY_BUTTON);
    pressButton(Style::ATTACH_BUTTON);
    EXPECT_FALSE(findButton(Style::LIBRARY_SEARCH_BUTTON));
    EXPECT_TRUE(findButton(Style::ATTACH_LINK_BUTTON));
    changeUser("reader");
    EXPECT_EQ(tools(), (QList{false, false}));
    EXPECT_FALSE(findButton(Style::ATTACH_LINK_BUTTON));
}

} // namespace
} // namespace tavelo::test
