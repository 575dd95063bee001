/*
 * Works the tools of the reading screen through simulated input: pens, selection, search, marks,
 * settings, and the saving of strokes. The outcome is read from three places: colours on the
 * screen, the state in Global, and the files in storage. The fixture opens the book at pages 2 and
 * 3, and its helpers draw and sample at matching spots, so a test can ask for ink after a page
 * turn, a new start or a failed save. The last tests put an obstacle in the place of the stored
 * data and follow unsaved strokes through leaving the book, logging out and quitting.
 */
#include "platform/kit/ToggleButton.h"
#include "popups/book/NotePopup.h"
#include "popups/selection/SelectTextPopup.h"
#include "popups/system/MessagePopup.h"
#include "popups/system/WarningRestartPopup.h"
#include "support/ReadingTest.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"
#include "view/book/drawing/DrawingImage.h"
#include "view/itemrenderers/DescribedItemRenderer.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

const QColor PAPER = Qt::white;
// Taken from the program's own palette, so a sampled pixel can be compared exactly with the ink
// chosen.
const QColor RED = DrawingImage::DRAW_COLOR_RED;
const QColor BLUE = DrawingImage::DRAW_COLOR_BLUE;

/// The tiny book, open on pages 2 and 3, whose lower halves are white.
struct Tools : ReadingTest {
    Tools() {
        // The book must be published before the first start, or there would be nothing to open.
        publisher.publish("7");
        startReading();
    }

    // Also called in the middle of tests, to see what a new run reads back from storage.
    void startReading() {
        restart();
        signIn();
        openBook();
        goTo(2);
    }

    void chooseBigPen(StyleName mode = Style::PEN_FREE_BUTTON2, StyleName color = Style::PEN_COLOR_RED_BUTTON) {
        for (const StyleName button : {Style::PEN_BUTTON, Style::PEN_SIZE_BIG_BUTTON, color, mode})
            pressButton(button);
    }

    // Runs from 0.2 to 0.6 of the page's width at height 0.7, and inkOn samples its middle at 0.4.
    // Both lie in the white lower half, so a spot without ink reads as PAPER.
    void strike(Side side) const { drag(onPage(side, 0.2, 0.7), onPage(side, 0.6, 0.7)); }
    static QColor inkOn(Side side) { return colourAt(onPage(side, 0.4, 0.7)); }

    /// Where a word of the left page lies on the stage.
    static QRectF boxOfWord(const QString& word) {
        // The tables are ordered by file index, so the page number has to be translated first.
        const SelectionItem& table = Global::selection[Global::fileIndexOf(Global::currentPage)];
        QRectF box;
        // Characters and rectangles run in parallel: for "dielli" the six rectangles from the
        // index of its first letter are united. The word must occur on the page, and its first
        // occurrence is the one taken.
        for (const CharacterRect& character : table.rectArray.sliced(table.chars.indexOf(word), word.size()))
            box |= character.toRectF();
        // The rectangles are in fractions of the page, so both corners go through onPage and
        // follow its present position and zoom.
        return {onPage(Left, box.left(), box.top()), onPage(Left, box.right(), box.bottom())};
    }

    /// The colour of the paper between the letters of the word.
    static QColor paintOn(const QString& word) {
        // Two pixels are trimmed from every side to keep the edge of the paint out of the sample.
        const QImage letters = screenshot().copy(boxOfWord(word).adjusted(2, 2, -2, -2).toRect());
        // Reading the bytes as QRgb relies on a screenshot with 32 bits per pixel.
        const std::span pixels(reinterpret_cast<const QRgb*>(letters.constBits()),
                               letters.sizeInBytes() / sizeof(QRgb));
        // The letters are darker than the paper, painted or not, so the lightest pixel lies
        // between them.
        return std::ranges::max(pixels, {}, [](QRgb pixel) { return qGray(pixel); });
    }

    static QCursor cursor() { return Window::current().viewport()->cursor(); }

    /// A file in the place of the data folder leaves the user's data nowhere to go until it is taken away, and unlike a
    /// folder in the place of a data file it is not moved aside when the book is read again.
    QString blockDataFolder() const {
        const QString folder = inStorage("pupil/7/data");
        // The folder has to go first, since a file cannot be created under the name of an existing
        // folder. Whatever was stored in it is lost.
        QDir(folder).removeRecursively();
        writeFile(folder, "in the way");
        return folder;
    }

    // Closes the message as well, so a second call passes only if another failed save has shown a
    // new one.
    void expectSaveMessage() {
        EXPECT_TRUE(findLabel(Localization::getWord("book_save_failed")));
        pressButton(Style::POPUP_LANGUAGE_ACCEPT_BUTTON);
        EXPECT_FALSE(find<MessagePopup>()) << "its button is within reach";
    }

    /// The number of strokes on the page, as the file holds them.
    static qsizetype strokesInFile(const QString& file, int page) {
        const QJsonArray drawings = QJsonDocument::fromJson(readFile(file)).array();
        const auto found = std::ranges::find_if(
            drawings, [&](const QJsonValue& entry) { return entry.toObject()["page"].toInt() == page; });
        // A page without an entry counts as 0, and so does content that is not a JSON array.
        return found == drawings.end() ? 0 : (*found).toObject()["lines"].toArray().size();
    }
};

TEST_F(Tools, StrokesAndBookmarksSurviveATurnAndARestart) {
    chooseBigPen();
    strike(Left);
    tap(onPage(Left, 0.5, 0.85));
    chooseBigPen(Style::PEN_DIRECT_BUTTON, Style::PEN_COLOR_BLUE_BUTTON);
    // The button is held down to see the line while it is still being drawn.
    press(onPage(Right, 0.2, 0.7));
    moveTo(onPage(Right, 0.2, 0.9));
    EXPECT_EQ(colourAt(onPage(Right, 0.2, 0.8)), BLUE);
    // A direct line has just two ends, so moving the second one must take the earlier blue off the
    // paper at height 0.8. The check for PAPER there follows in expectStrokes.
    moveTo(onPage(Right, 0.6, 0.7));
    release(onPage(Right, 0.6, 0.7));
    pressButton(Style::BOOKMARKS_BUTTON);

    const auto expectStrokes = [] {
        EXPECT_EQ(inkOn(Left), RED);
        EXPECT_LT(colourAt(onPage(Left, 0.5, 0.85)).green(), 160) << "a tap leaves a dot";
        EXPECT_EQ(inkOn(Right), BLUE);
        EXPECT_EQ(colourAt(onPage(Right, 0.2, 0.8)), PAPER);
    };
    expectStrokes();
    // The next pages must show neither the ink nor the bookmark of these.
    next();
    EXPECT_EQ(inkOn(Left), PAPER);
    EXPECT_FALSE(static_cast<ToggleButton*>(findButton(Style::BOOKMARKS_BUTTON))->isSelected());

    pressButton("Exit");
    EXPECT_EQ(desktop.exitStatus, 0);
    startReading();
    expectStrokes();
    EXPECT_TRUE(static_cast<ToggleButton*>(findButton(Style::BOOKMARKS_BUTTON))->isSelected());
    const DrawingLine& line = Global::getDrawingItem(3)->lines.at(0);
    EXPECT_EQ(line.type, DrawingLine::TYPE_DIRECT_LINE);
    ASSERT_EQ(line.coordinates.size(), 2);
    // Coordinates are kept in page units, not in pixels of the screen, hence the factor and the
    // small tolerance.
    EXPECT_NEAR(line.coordinates[1].x(), 0.6 * Global::PAGE_WIDTH, 4);

    choosePen(Style::PEN_DELETE_BUTTON);
    // This spot touches no stroke, yet the left page is wiped: the tool clears a page and not a
    // single line. The turn away and back shows that the strokes do not return, and that the right
    // page kept its own.
    tap(onPage(Left, 0.5, 0.5));
    goTo(5);
    goTo(2);
    EXPECT_EQ(inkOn(Left), PAPER);
    EXPECT_EQ(inkOn(Right), BLUE);
}

TEST_F(Tools, OnAZoomedPageAFingerDrawsUntilThePenIsPutAway) {
    useDevice(TouchDevice::Finger);
    doubleTap(onPage(Left, 0.5, 0.6));
    chooseBigPen();
    const QPointF spot = onPage(Left, 0.8, 0.45);
    // The same kind of movement scrolls a zoomed page when no pen is chosen. Here the page's top
    // must stay at 0 and ink must appear.
    drag(spot + QPointF(0, 60), spot - QPointF(0, 60));
    EXPECT_EQ(onPage(Left, 0, 0).y(), 0);
    EXPECT_EQ(colourAt(spot), RED);

    pressButton(Style::CURSOR_BUTTON);
    drag({300, 500}, {300, 400});
    // Dragged up by 100 pixels, the page now follows the finger.
    EXPECT_EQ(onPage(Left, 0, 0).y(), -100);
    doubleTap({300, 400});
    // The spot is worked out anew at every try, because the page changes its place and size as the
    // zoom goes back.
    waitFor([] { return colourAt(onPage(Left, 0.8, 0.45)) == RED; });
    // Neither the scrolling nor the double taps may have added a stroke.
    EXPECT_EQ(Global::getDrawingItem(2)->lines.size(), 1);
}

TEST_F(Tools, AStrokeStaysWithItsPageAndItsFinger) {
    chooseBigPen();
    // Touches go to the router directly, since two fingers have to be down at once under numbers
    // of their own.
    TouchRouter& touches = stage().touches();
    touches.press(1, onPage(Left, 0.2, 0.7));
    // The first finger is still drawing, so the second one must leave no ink; this is checked at
    // (0.45, 0.9) below.
    touches.press(2, onPage(Left, 0.4, 0.9));
    touches.move(2, onPage(Left, 0.5, 0.9));
    touches.release(2, onPage(Left, 0.5, 0.9));
    touches.move(1, onPage(Left, 0.6, 0.7));
    next();
    // The finger is still down after the turn. Its movements must not start a stroke on page 4,
    // while page 2 keeps what was drawn before.
    touches.move(1, onPage(Left, 0.2, 0.7));
    touches.release(1, onPage(Left, 0.2, 0.7));
    EXPECT_FALSE(Global::getDrawingItem(4));

    previous();
    EXPECT_EQ(inkOn(Left), RED);
    EXPECT_EQ(colourAt(onPage(Left, 0.45, 0.9)), PAPER);
}

TEST_F(Tools, StoredStrokesThatCannotBeDrawnAreSkipped) {
    const auto line = [](int type, QList<QPointF> points, double thickness = 20) {
        return DrawingLine{DrawingImage::DRAW_COLOR_BLUE, thickness, quint32(type), std::move(points)};
    };
    // The place where inkOn looks, in page units, so a faulty line that was drawn after all would
    // show there.
    const QPointF spot(0.4 * Global::PAGE_WIDTH, 0.7 * Global::PAGE_HEIGHT);
    // Five lines that cannot be drawn: no points, a straight line with one point, an infinite
    // coordinate, a huge one, and a thickness that is no number. The sixth is good but has a third
    // point at the spot; it must run between its first two points at height 1800 and ignore the
    // third. They are added before the turn that brings page 4 into view.
    Global::drawings->addItem(std::make_shared<DrawingItem>(
        DrawingItem{4,
                    {line(0, {}), line(1, {spot}), line(0, {spot, {qInf(), 0}}), line(0, {spot, {1e300, 1e300}}),
                     line(0, {spot, spot}, qQNaN()), line(1, {{0, 1800}, {1510, 1800}, spot})}}));
    next();
    EXPECT_EQ(inkOn(Left), PAPER);
    EXPECT_EQ(colourAt(onPage(Left, 0.5, 1800 / Global::PAGE_HEIGHT)), BLUE);
}

TEST_F(Tools, SelectedTextIsPaintedCopiedAndWiped) {
    pressButton(Style::SELECT_BUTTON);
    const QRectF words = boxOfWord("dielli dhe").adjusted(2, 3, -2, -3);
    // Dragged backwards, from the end to the beginning; the copied text must still come out in
    // reading order.
    drag(words.bottomRight(), words.topLeft());
    advance(A_WHILE);
    // The paint covers half: over white paper its green is the mean of the ink's green and 255.
    EXPECT_NEAR(paintOn("dielli").green(), (RED.green() + 255) / 2.0, 8);
    EXPECT_GT(paintOn("era").lightness(), 250);
    pressButton(Style::SELECT_TEXT_BUTTON);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "dielli dhe");
    EXPECT_FALSE(find<SelectTextPopup>());

    pressButton(Style::UN_SELECT_BUTTON);
    // A tap on the other page must leave the paint alone; the tap on the left page then removes
    // it.
    tap(onPage(Right, 0.5, 0.7));
    EXPECT_LT(paintOn("dielli").green(), 200);
    tap(onPage(Left, 0.5, 0.7));
    EXPECT_GT(paintOn("dielli").lightness(), 250);

    pressButton(Style::SELECT_BUTTON);
    // Ends close to the right edge of the stage, where the popup would not fit beside the
    // selection, so it has to be moved inwards to end at 1024.
    drag(onPage(Right, 0.5, 0.7), {1020, 700});
    advance(A_WHILE);
    EXPECT_EQ(boxOf(find<SelectTextPopup>()).bottomRight(), QPointF(1024, 705.5)) << "its buttons stay within reach";
    next();
    EXPECT_FALSE(find<SelectTextPopup>());
}

TEST_F(Tools, AHitLeadsToItsPageAndIsPaintedThereUntilTheNextSearch) {
    // Away from the page of the hit, so that arriving at pages 2 and 3 proves the jump.
    goTo(5);
    // Capitals and a part of the word are enough to find "dielli".
    search("DIELL");
    turnBy(find<SearchItemRenderer>());
    EXPECT_EQ(counter(), "2 - 3");
    pressButton(Style::LIBRARY_BUTTON);
    // Paint with a red of 0x09 at 40 percent over white: 0.6 * 255 + 0.4 * 9 = 156.6.
    EXPECT_NEAR(paintOn("dielli").red(), 0.6 * 255 + 0.4 * 0x09, 8);
    // An empty search takes the paint away; the library is then closed to uncover the page.
    search("");
    pressButton(Style::LIBRARY_BUTTON);
    EXPECT_GT(paintOn("dielli").lightness(), 250);
}

TEST_F(Tools, TheCursorFollowsTheToolAndAMarkShowsItsHint) {
    const auto pictureOver = [](QPointF position) {
        hover(position);
        // Both pictures are converted to one format, so the comparison is about pixels and not
        // about how they were loaded.
        return cursor().pixmap().toImage().convertedTo(QImage::Format_ARGB32_Premultiplied);
    };
    const auto picture = [](const QString& name) {
        return QImage(":/art/cursors/" + name + ".png").convertedTo(QImage::Format_ARGB32_Premultiplied);
    };
    const QPointF page = onPage(Right, 0.5, 0.7);
    pressButton(Style::SELECT_BUTTON);
    EXPECT_EQ(pictureOver(page), picture("select"));
    choosePen(Style::PEN_DELETE_BUTTON);
    EXPECT_EQ(pictureOver(page), picture("draw_erase"));
    choosePen(Style::PEN_FREE_BUTTON2);
    EXPECT_EQ(pictureOver(page), picture("draw"));

    hover(centerOf(findAll<BaseAnnotation>(&holder(Right)).first()));
    EXPECT_EQ(cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(findLabel("Fact"));
    // Going from the mark back to the paper must restore the picture of the tool and remove the
    // hint.
    EXPECT_EQ(pictureOver(page), picture("draw"));
    EXPECT_FALSE(findLabel("Fact"));
    hover({500, 5});
    EXPECT_EQ(cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Tools, DraggingAMarginMarkOffDeletesOnlyAMarkOfTheUser) {
    const auto note = std::make_shared<AnnotationItem>(AnnotationItem{.x = 0.5, .y = 0.8, .type = 6, .page = 4});
    // A note is kept both among the marks of its page and in the list of notes. The test fills
    // both, and checks at the end that both are empty.
    Global::addUserAnnotationToPage(4, note);
    Global::updateNoteItem(note);
    next();
    const QList<BaseAnnotationRuler*> tabs = findAll<BaseAnnotationRuler>(&holder(Left));
    ASSERT_EQ(tabs.size(), 2);

    const QPointF edge(boxOf(tabs.last()).right(), centerOf(tabs.last()).y());
    // Crosses the right edge of the tab by 3 pixels on either side. So short a way counts as a
    // tap, which opens the note and deletes nothing.
    drag(edge - QPointF(3, 0), edge + QPointF(3, 0));
    EXPECT_EQ(Global::notes->size(), 1) << "a tap that slips";
    ASSERT_TRUE(find<NotePopup>()) << "it opens the note";
    pressButton(Style::POPUP_BUTTON_CLOSE);
    // The book's tab is dragged just as far as the user's, but its mark must survive.
    for (const BaseAnnotationRuler* tab : tabs)
        drag(centerOf(tab), {400, 400});
    EXPECT_EQ(findAll<MarkImage>(&holder(Left)).size(), 2);
    EXPECT_EQ(Global::notes->size(), 0);
    // The list counts pages from zero, so index 3 is page 4.
    EXPECT_TRUE(Global::userAnnotations[3].items.empty());
}

TEST_F(Tools, TheExplanationsSwitchHidesTheUsersMarksUntilItOrANewMarkBringsThemBack) {
    const auto note = std::make_shared<AnnotationItem>(AnnotationItem{.x = 0.5, .y = 0.8, .type = 6, .page = 4});
    Global::addUserAnnotationToPage(4, note);
    Global::updateNoteItem(note);
    next();
    // The pointer serves only to name the class to count; it is null and is never read.
    const auto iconsOfKind = []<class Icon>(const Icon*) {
        return std::ranges::count_if(findAll<BaseAnnotation>(&holder(Left)),
                                     [](const BaseAnnotation* icon) { return dynamic_cast<const Icon*>(icon); });
    };
    const auto own = [&] { return iconsOfKind(static_cast<const AnnotationMagentaImage*>(nullptr)); };
    const auto books = [&] { return iconsOfKind(static_cast<const AnnotationImage*>(nullptr)); };
    // Counted before the switch is touched, as the measure for the checks that follow.
    const auto bookMarks = books();
    ASSERT_EQ(own(), 1);
    const auto flip = [this] {
        pressButton(Style::CONFIG_BUTTON);
        pressButton(Localization::getWord("button_config_explanations"));
    };
    // Opens the settings, notes which of the two looks the switch has, and closes them again.
    // CONFIG_BUTTON as the result means that neither was found, so a comparison with either look
    // fails.
    const auto switchShown = [this] {
        pressButton(Style::CONFIG_BUTTON);
        const StyleName shown = findButton(Style::CONFIG_BUTTON_EXPLANATIONS1)   ? Style::CONFIG_BUTTON_EXPLANATIONS1
                                : findButton(Style::CONFIG_BUTTON_EXPLANATIONS0) ? Style::CONFIG_BUTTON_EXPLANATIONS0
                                                                                 : Style::CONFIG_BUTTON;
        pressButton(Style::CONFIG_BUTTON);
        return shown;
    };

    flip();
    EXPECT_EQ(own(), 0);
    EXPECT_EQ(books(), bookMarks) << "the book's marks stay";
    EXPECT_EQ(switchShown(), Style::CONFIG_BUTTON_EXPLANATIONS0) << "the switch stands off";
    previous();
    next();
    EXPECT_EQ(own(), 0) << "a page that comes back keeps them hidden";

    start();
    signIn();
    openBook();
    goTo(4);
    EXPECT_EQ(own(), 0) << "the choice outlives the run";
    EXPECT_EQ(books(), bookMarks);
    flip();
    EXPECT_EQ(own(), 1);
    EXPECT_EQ(switchShown(), Style::CONFIG_BUTTON_EXPLANATIONS1) << "the switch stands on";

    // Hidden once more, so that the new note has something to bring back: afterwards both the old
    // and the new one must show.
    flip();
    ASSERT_EQ(own(), 0);
    pressButton(Style::NOTES_BUTTON);
    hover(onPage(Left, 0.3, 0.3));
    tap(onPage(Left, 0.3, 0.3));
    advance(A_WHILE);
    EXPECT_EQ(own(), 2) << "a mark that is put down shows with the others";
    pressButton(Style::POPUP_BUTTON_CLOSE);
    EXPECT_EQ(switchShown(), Style::CONFIG_BUTTON_EXPLANATIONS1);
}

TEST_F(Tools, SettingsShowAtOnceOrAtTheNextStart) {
    const auto iconWidth = [] { return boxOf(find<BaseAnnotation>()).width(); };
    const auto choose = [this](std::initializer_list<StyleName> buttons) {
        // The settings button also closes the panel, so it is pressed only when the panel is not
        // yet open.
        if (!findButton(Style::CONFIG_BUTTON_ABOUT))
            pressButton(Style::CONFIG_BUTTON);
        for (const StyleName button : buttons)
            pressButton(button);
    };
    // Measured before the tablet setting is pressed, which doubles the width of the marks at once
    // and again after the new start.
    const qreal usualWidth = iconWidth();
    EXPECT_EQ(colourAt({500, 5}), QColor(0x414042));
    choose({Style::CONFIG_BUTTON_BACKGROUND, Style::CONFIG_BUTTON_BACKGROUND_WHITE});
    pressButton(Localization::getWord("button_config_tablet"));
    EXPECT_EQ(colourAt({500, 5}), QColor(0xEDEEEF));
    EXPECT_NEAR(iconWidth(), 2 * usualWidth, 0.01);

    choose({Style::CONFIG_BUTTON_ABOUT});
    EXPECT_EQ(desktop.opened, QList{QUrl(settings().termsOfUseUrl)});
    // Theme and language bring up a warning and are checked after the next start, unlike the
    // background and the size of the marks, which change here.
    choose({Style::CONFIG_BUTTON_INTERFACE, Style::CONFIG_BUTTON_INTERFACE_GREEN});
    EXPECT_TRUE(find<WarningRestartPopup>());
    pressButton("OK");
    choose({Style::CONFIG_BUTTON_LANGUAGE});
    pressButton(Localization::getWord("language_albanian"));
    pressButton(Style::POPUP_LANGUAGE_ACCEPT_BUTTON);
    EXPECT_TRUE(find<WarningRestartPopup>());

    start();
    signIn();
    openBook();
    goTo(2);
    EXPECT_TRUE(findButton("Lapsi"));
    EXPECT_EQ(TaveloTheme::theme, "green");
    EXPECT_EQ(colourAt({500, 5}), QColor(0xEDEEEF));
    EXPECT_NEAR(iconWidth(), 2 * usualWidth, 0.01);
}

TEST_F(Tools, ASaveThatFailsIsShownAndLosesNothing) {
    chooseBigPen();
    strike(Left);
    const QString file = inStorage("pupil/7/data/drawings.dat");
    QFile::remove(file);
    // A folder under the name of the file makes writing the strokes fail.
    QDir().mkpath(file);
    const auto expectMessage = [this] {
        EXPECT_TRUE(findLabel(Localization::getWord("book_save_failed")));
        pressButton(Style::POPUP_LANGUAGE_ACCEPT_BUTTON);
    };

    pressButton("Exit");
    // The first request to exit must not end the run while strokes are unsaved.
    EXPECT_FALSE(desktop.exitStatus);
    expectMessage();
    goToShelf();
    expectMessage();
    openBook();
    expectMessage();
    // The file never received this stroke, so it can only come from what is still held in memory.
    EXPECT_EQ(inkOn(Left), RED);

    goToShelf();
    expectMessage();
    QDir().rmdir(file);
    openBook();
    goTo(2);
    EXPECT_EQ(inkOn(Left), RED);
}

TEST_F(Tools, StrokesThatCannotBeSavedOutliveTheOpeningOfAnotherBook) {
    publisher.publish("8");
    chooseBigPen();
    strike(Left);
    const QString blocked = blockDataFolder();
    goToShelf();
    expectSaveMessage();

    openBook("8");
    // The strokes of the first book are tried again when another one opens, and the failure is
    // reported again.
    expectSaveMessage();
    goToShelf();
    expectSaveMessage();
    openBook();
    expectSaveMessage();
    goTo(2);
    EXPECT_EQ(inkOn(Left), RED) << "the book opens again with what its files could not take";
    goToShelf();
    expectSaveMessage();
    openBook("8");
    expectSaveMessage();

    QFile::remove(blocked);
    goToShelf();
    EXPECT_FALSE(find<MessagePopup>());
    // The path that was blocked is a folder again. One stroke, not several: the failed attempts
    // before have not multiplied it.
    EXPECT_EQ(strokesInFile(blocked + "/drawings.dat", 2), 1);
}

TEST_F(Tools, StrokesThatCannotBeSavedOutliveALogOut) {
    chooseBigPen();
    strike(Left);
    const QString blocked = blockDataFolder();
    goToShelf();
    expectSaveMessage();
    // Logging out tries to save once more; the strokes must then wait for the same user to sign in
    // again.
    logOut();
    expectSaveMessage();
    signIn();
    openBook();
    expectSaveMessage();
    goTo(2);
    EXPECT_EQ(inkOn(Left), RED);

    QFile::remove(blocked);
    goToShelf();
    EXPECT_FALSE(find<MessagePopup>());
    EXPECT_EQ(strokesInFile(blocked + "/drawings.dat", 2), 1);
}

TEST_F(Tools, EveryWayOfQuittingWaitsOnceForStrokesThatCannotBeSaved) {
    // Leaving the book and logging out each report the failure, and both messages have to be
    // closed before the next step.
    const auto leaveTheBook = [this] {
        goToShelf();
        expectSaveMessage();
        logOut();
        expectSaveMessage();
    };
    // Reach goes from the open book to the screen that has the way out; quit takes that way and is
    // called twice.
    struct Way {
        const char* name;
        std::function<void()> reach;
        std::function<void()> quit;
    };
    const Way ways[] = {
        {"the window's close", [] {}, [] { Window::current().close(); }},
        {"the reading screen's exit", [] {}, [this] { pressButton("Exit"); }},
        {"the shelf's close with no book open",
         [&] {
             leaveTheBook();
             signIn();
         },
         [this] { pressButton(Style::BOOKSHELF_BUTTON_CLOSE); }},
        {"the sign-in form's exit", leaveTheBook, [this] { pressButton("Exit"); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Every round begins with a run of its own, because the one before has ended.
        startReading();
        chooseBigPen();
        strike(Left);
        const QString blocked = blockDataFolder();
        way.reach();

        way.quit();
        advance(A_WHILE);
        EXPECT_FALSE(desktop.exitStatus) << "the first request waits";
        expectSaveMessage();
        // The folder is still blocked, so this second request goes through although the strokes
        // cannot be saved.
        way.quit();
        EXPECT_EQ(desktop.exitStatus, 0) << "one after the message is the pupil's choice";
        // The obstacle must go before the next round starts and needs the data folder.
        QFile::remove(blocked);
    }
}

TEST_F(Tools, ClosingTheWindowAgainOnceSpaceIsFreedKeepsTheStrokes) {
    chooseBigPen();
    strike(Left);
    const QString blocked = blockDataFolder();
    Window::current().close();
    EXPECT_FALSE(desktop.exitStatus);
    expectSaveMessage();

    QFile::remove(blocked);
    // Even after the message, closing must try to save again and not merely quit, or the stroke
    // would be missing from the file.
    Window::current().close();
    EXPECT_EQ(desktop.exitStatus, 0);
    EXPECT_EQ(strokesInFile(blocked + "/drawings.dat", 2), 1);
}

} // namespace
} // namespace tavelo::test
