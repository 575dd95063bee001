/*
 * Checks what happens when marks are opened from their page icons, from the margin or from the
 * materials list, and how the blackboard behaves. The fixture leaves the tiny book open for a
 * signed-in pupil with two notes. The tests turn to a spread, tap what they find there and look at
 * the popup that appears or at `desktop`, which records the addresses handed to the system. That
 * record is emptied before a tap, so an earlier opening cannot pass for a new one. A spread is
 * named by its left page, so goTo(4) shows page 5 on the right.
 */
#include "model/Annotation.h"
#include "platform/kit/TextArea.h"
#include "platform/kit/ToggleButton.h"
#include "popups/book/BlackBoardPopup.h"
#include "popups/book/InformationPopup.h"
#include "popups/book/NotePopup.h"
#include "popups/book/PhotoGalleryPopup.h"
#include "support/ReadingTest.h"
#include "utils/Global.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

/// The tiny book, whose page 5 holds two notes of the user.
struct MarkActions : ReadingTest {
    // The notes are written after signing in and before the book opens, since opening is what
    // loads them. Page 5 is stored under index 4, as the index counts from 0.
    MarkActions() {
        publisher.publish("7");
        restart();
        signIn();
        const auto note = [](double y, const QString& text) {
            return QJsonObject{{"x", 0.5},  {"y", y},       {"type", Annotation::TYPE_NOTE},
                               {"page", 5}, {"hint", text}, {"actions", QJsonObject{{"description", text}}}};
        };
        const QJsonObject page5{{"pageIndex", 4}, {"items", QJsonArray{note(0.6, "Alpha"), note(0.8, "Beta")}}};
        writeFile(dataFile("annotations.dat"), QJsonDocument(QJsonArray{page5}).toJson());
        openBook();
    }

    QString dataFile(const QString& name) const { return inStorage("pupil/7/data/" + name); }

    // Finds the icons on the page by default. With BaseAnnotationRuler as the type it finds their
    // counterparts in the margin.
    template <class Image = BaseAnnotation>
    static QList<Image*> marksOn(Side side, int type) {
        QList<Image*> marks = findAll<Image>(&holder(side));
        marks.removeIf([type](const Image* mark) { return mark->item->type != type; });
        return marks;
    }

    void closePopup() { pressButton(Style::POPUP_BUTTON_CLOSE); }

    // The library may still be open from an earlier step, so its button is pressed only when the
    // materials button is not in view.
    void openMaterials(StyleName tab) {
        if (!findButton(Style::LIBRARY_MATERIAL_BUTTON))
            pressButton(Style::LIBRARY_BUTTON);
        pressButton(Style::LIBRARY_MATERIAL_BUTTON);
        pressButton(tab);
    }

    // Joins title and description with a colon, so that one comparison covers both as well as the
    // order of the rows.
    static QStringList notes() {
        QStringList rows;
        for (const NoteItem& row : *Global::notes)
            rows.append(row.title + ':' + row.description);
        return rows;
    }

    // Looks by type alone, so the note popup should be the only thing in view with a text area.
    static TextArea* noteText() { return find<TextArea>(); }
};

TEST_F(MarkActions, TheBooksMarksOpenFromTheirIconsTheMarginAndTheMediaList) {
    const auto linkOpened = [this] { return desktop.opened == QList{QUrl("https://example.org/lakes")}; };
    const auto informationShown = [] {
        return find<InformationPopup>() && findLabel("Fact") && findLabel("Ice floats & melts.");
    };
    const auto galleryShown = [] { return find<PhotoGalleryPopup>() && findLabel("Lake") && findLabel("A calm lake"); };
    // Each row says where a mark is, how the media list names it and how to tell that it has
    // opened. The condition is a function because it must be evaluated afresh after each of the
    // three ways to open the mark.
    const struct {
        int spread;
        Side side;
        int type;
        QString row; ///< In the media list.
        std::function<bool()> opened;
        bool isPopup;
    } marks[] = {
        {2, Left, Annotation::TYPE_LINK, "Website", linkOpened, false},
        {2, Right, Annotation::TYPE_INFORMATION, "Fact", informationShown, true},
        {4, Left, Annotation::TYPE_PHOTO, "Pictures", galleryShown, true},
    };
    for (const auto& mark : marks) {
        goTo(mark.spread);
        for (const bool inMargin : {false, true}) {
            desktop.opened.clear();
            // The two lists hold different types, and the cast gives both branches the common
            // base. An empty list yields a null pointer, which the next line catches before the
            // tap.
            const MarkImage* image = inMargin ? marksOn<BaseAnnotationRuler>(mark.side, mark.type).value(0)
                                              : static_cast<MarkImage*>(marksOn(mark.side, mark.type).value(0));
            ASSERT_TRUE(image);
            tap(image);
            advance(A_WHILE);
            EXPECT_TRUE(mark.opened()) << qPrintable(mark.row) << (inMargin ? " from the margin" : " from the page");
            // A popup left open would cover the next mark and would also make the next check pass
            // without a tap. A link opens no popup, so there is nothing to close.
            if (mark.isPopup)
                closePopup();
        }
    }

    openMaterials(Style::MATERIAL_MULTIMEDIA_BUTTON);
    for (const auto& mark : marks) {
        desktop.opened.clear();
        tap(findLabel(mark.row));
        advance(A_WHILE);
        EXPECT_TRUE(mark.opened()) << qPrintable(mark.row) << " from the list";
        if (mark.isPopup)
            closePopup();
    }
}

TEST_F(MarkActions, AMarkThatOpensTakesItsHintAway) {
    const auto hint = [] {
        return find<LayoutGroup>([](const LayoutGroup& group) { return group.styleName() == Style::HINT_BG; });
    };
    goTo(2);
    const MarkImage* image = marksOn(Right, Annotation::TYPE_INFORMATION).value(0);
    ASSERT_TRUE(image);
    hover(centerOf(image));
    // Makes sure there is a hint to begin with. Otherwise its absence after the tap would prove
    // nothing.
    ASSERT_TRUE(hint());
    tap(image);
    advance(A_WHILE);
    ASSERT_TRUE(find<InformationPopup>());
    EXPECT_FALSE(hint());
}

TEST_F(MarkActions, TheUsersMarksOpenOnlyWhatIsSafeToOpen) {
    writeFile(dataFile("files/guide.pdf"), "%PDF-1.4\n");
    writeFile(dataFile("files/setup.sh"), "#!/bin/sh\n");
    // The mark's name is "../../secret.pdf", and two steps up from "pupil/7/data/files" is
    // "pupil/7", where this file lies. It exists, so nothing opening for that mark cannot be put
    // down to a missing file.
    writeFile(inStorage("pupil/7/secret.pdf"), "%PDF-1.4\n");
    const QString youtube = settings().youtubeUrl + "/watch?v=abc_12-X";
    const struct {
        int type;
        QJsonObject actions;
        QString opened; ///< Empty for nothing.
    } marks[] = {
        {Annotation::TYPE_YOUTUBE, {{"id", "abc_12-X"}}, youtube},
        {Annotation::TYPE_YOUTUBE, {{"id", "x&list=y#z"}}, settings().youtubeUrl + "/watch?v=x%26list%3Dy%23z"},
        {Annotation::TYPE_FILE, {{"name", "guide.pdf"}}, QUrl::fromLocalFile(dataFile("files/guide.pdf")).toString()},
        {Annotation::TYPE_FILE, {{"name", "setup.sh"}}, ""},
        {Annotation::TYPE_FILE, {{"name", "../../secret.pdf"}}, ""},
        {Annotation::TYPE_FILE, {{"name", "missing.pdf"}}, ""},
        {Annotation::TYPE_LINK, {{"url", "www.example.org"}, {"linkTarget", "SELF"}}, "http://www.example.org"},
        {Annotation::TYPE_LINK, {{"url", "file:///bin/sh"}}, ""},
    };
    std::vector<AnnotationItemPtr> placed;
    for (const auto& mark : marks) {
        // The size is read before the mark is added, so the first lands at 0.1, the second at 0.18
        // and the eighth at 0.66.
        placed.push_back(std::make_shared<AnnotationItem>(AnnotationItem{
            .x = 0.1, .y = 0.1 + 0.08 * double(placed.size()), .type = mark.type, .page = 4, .actions = mark.actions}));
        Global::addUserAnnotationToPage(4, placed.back());
    }
    // The marks were added in memory and not through the page, so the pages are turned afterwards
    // to show page 4 with its new icons.
    goTo(2);
    goTo(4);
    for (size_t index = 0; index < placed.size(); ++index) {
        const QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(Left));
        // Compares the shared pointer itself, not the type, because several of these marks have
        // the same type and only identity tells which row of the table an icon belongs to.
        const auto icon = std::ranges::find(icons, placed[index], &MarkImage::item);
        ASSERT_NE(icon, icons.end()) << index;
        desktop.opened.clear();
        tap(*icon);
        advance(A_WHILE);
        if (marks[index].opened.isEmpty())
            EXPECT_TRUE(desktop.opened.isEmpty()) << index;
        else
            EXPECT_EQ(desktop.opened, QList{QUrl(marks[index].opened)}) << index;
    }
}

TEST_F(MarkActions, ANoteChangesItsOwnRowAndSoStaysAfterARestart) {
    ASSERT_EQ(notes(), QStringList({"Alpha:Alpha", "Beta:Beta"}));
    goTo(4);
    const QList<BaseAnnotation*> icons = marksOn(Right, Annotation::TYPE_NOTE);
    ASSERT_EQ(icons.size(), 2);
    // The order in which icons are found is not relied on, so the one to tap is chosen by its
    // text.
    tap(icons.last()->item->actions["description"] == "Beta" ? icons.last() : icons.first());
    advance(A_WHILE);
    ASSERT_TRUE(find<NotePopup>());
    EXPECT_TRUE(findLabel("Note"));
    EXPECT_EQ(noteText()->text(), "Beta");
    tap(noteText());
    // Tapping the field puts the cursor wherever the tap lands. The End key moves it behind
    // "Beta", so the typed text is appended.
    pressKey(Qt::Key_End);
    type(", the second of the two notes");
    closePopup();
    EXPECT_FALSE(find<NotePopup>());
    // Closing the popup is enough to store the text. The title keeps the first 20 characters,
    // "Beta, the second of " with its last space, and adds three dots, while the description stays
    // whole. The row of the other note must not change.
    EXPECT_EQ(notes(), QStringList({"Alpha:Alpha", "Beta, the second of ...:Beta, the second of the two notes"}));

    openMaterials(Style::MATERIAL_NOTES_BUTTON);
    tap(findLabel("Alpha"));
    advance(A_WHILE);
    EXPECT_EQ(noteText()->text(), "Alpha");
    pressButton(Style::POPUP_BUTTON_REMOVE);
    EXPECT_EQ(notes(), QStringList({"Beta, the second of ...:Beta, the second of the two notes"}));
    // Removing the note from a popup opened through the list must also take its icon off the page.
    EXPECT_EQ(marksOn(Right, Annotation::TYPE_NOTE).size(), 1);

    pressButton("Exit");
    // After a restart only storage can supply the notes, so this covers both the changed text and
    // the removal.
    restart();
    signIn();
    openBook();
    goTo(4);
    EXPECT_EQ(notes(), QStringList({"Beta, the second of ...:Beta, the second of the two notes"}));
    ASSERT_EQ(marksOn(Right, Annotation::TYPE_NOTE).size(), 1);
    const QList<BaseAnnotationRuler*> margin = marksOn<BaseAnnotationRuler>(Right, Annotation::TYPE_NOTE);
    ASSERT_EQ(margin.size(), 1);
    tap(margin.first());
    advance(A_WHILE);
    EXPECT_EQ(noteText()->text(), "Beta, the second of the two notes");
}

TEST_F(MarkActions, TheBlackboardFollowsTheWindowSoThatItsCloseButtonStaysInReach) {
    pressButton(Style::TOOLS_BUTTON);
    const auto* board = find<BlackBoardPopup>();
    ASSERT_TRUE(board);
    // One size is smaller than the other, so the board is seen to change with the window. It must
    // fill the window exactly from the top left corner.
    for (const QSize size : {QSize(900, 680), QSize(1200, 900)}) {
        resizeWindow(size);
        advance(A_WHILE);
        EXPECT_EQ(boxOf(board), QRectF(QPointF(0, 0), size));
    }
    // Shrinks the window again with the board still open. A board that kept the size of 1200 by
    // 900 could have its close button outside the window.
    resizeWindow({900, 680});
    closePopup();
    EXPECT_FALSE(find<BlackBoardPopup>());
}

TEST_F(MarkActions, TheBlackboardDrawsInChalkAndIsCleanAtEachShowing) {
    // Searches the 7 by 7 pixels around a point and is content with a single nearly white one,
    // with a grey value above 230. A line may thus lie up to three pixels off, but checks for its
    // absence need points well away from other chalk.
    const auto chalkAt = [](QPointF point) {
        const QImage around = screenshot().copy(QRectF(point - QPointF(3, 3), QSizeF(7, 7)).toRect());
        for (int y = 0; y < around.height(); ++y)
            for (int x = 0; x < around.width(); ++x)
                if (qGray(around.pixel(x, y)) > 230)
                    return true;
        return false;
    };
    pressButton(Style::TOOLS_BUTTON);
    const auto* board = find<BlackBoardPopup>();
    ASSERT_TRUE(board);
    EXPECT_EQ(boxOf(board), QRectF(0, 0, 1024, 768));
    EXPECT_FALSE(chalkAt({300, 300}));

    drag({200, 300}, {400, 300});
    EXPECT_TRUE(chalkAt({300, 300}));

    // With the straight pen the pointer goes from (200, 500) by way of (300, 650) to (400, 500).
    // The point (250, 575) is the middle of the first leg, where a freehand line would have left
    // chalk, while (300, 500) is the middle of the final straight line.
    pressButton(Style::PEN_DIRECT_BUTTON);
    press({200, 500});
    moveTo({300, 650});
    moveTo({400, 500});
    EXPECT_FALSE(chalkAt({250, 575})) << "only the segment to the pointer shows";
    release({400, 500});
    EXPECT_TRUE(chalkAt({300, 500}));

    pressButton(Style::UN_SELECT_BUTTON);
    tap({700, 200});
    EXPECT_FALSE(chalkAt({300, 300}));
    EXPECT_FALSE(chalkAt({300, 500}));
    // Draws once more before closing, so that there is something on the board that must be gone at
    // the next showing.
    pressButton(Style::PEN_FREE_BUTTON2);
    drag({200, 300}, {400, 300});

    closePopup();
    EXPECT_FALSE(find<BlackBoardPopup>());
    pressButton(Style::TOOLS_BUTTON);
    EXPECT_FALSE(chalkAt({300, 300}));
    // The board forgets its drawing but not its pen. The last line is drawn at a new height, 400,
    // to show that the pen not only looks chosen but also works.
    EXPECT_TRUE(static_cast<ToggleButton*>(findButton(Style::PEN_FREE_BUTTON2))->isSelected());
    drag({200, 400}, {400, 400});
    EXPECT_TRUE(chalkAt({300, 400}));
}

} // namespace
} // namespace tavelo::test
