/*
 * Drives the library panel through its sections: contents, materials with filter, notes and
 * bookmarks, the teacher's files, and search. A test picks controls by their style, taps them, and
 * compares the texts of the visible labels, joined by bars, or the events recorded from root. Much
 * of what the panel shows lives in Global and the model, so tests change it there and see whether
 * the panel follows.
 */
#include "view/panels/library/LibraryPanel.h"

#include "events/Payloads.h"
#include "model/Annotation.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/TextInput.h"
#include "support/ThemedStageTest.h"
#include "view/itemrenderers/ContentsItemRenderer.h"

namespace tavelo::test {
namespace {

using Style = TaveloTheme;

// Opens the panel over the test book and lets its slide finish, so that each test starts with a
// panel that takes taps.
struct Library : ThemedStageTest {
    static constexpr StyleName TITLE = Style::LIBRARY_MATERIALS_TITLE_LABEL;
    static constexpr StyleName DESCRIPTION = Style::LIBRARY_MATERIALS_DESCRIPTION_LABEL;
    static constexpr StyleName PAGE = Style::LIBRARY_CONTENTS_PAGE_LABEL;

    LibraryPanel* library = root->add<LibraryPanel>(0, 4);

    Library() {
        record(root, {TaveloEvent::GOTO_PAGE, TaveloEvent::DO_ACTION, TaveloEvent::SEARCH});
        library->show();
        advance(A_WHILE);
    }

    // Lists the labels in the order in which controls() finds them. The cast is unchecked, so the
    // style must be one that only labels carry.
    static QString texts(StyleName style) {
        QStringList texts;
        for (Control* label : controls(style))
            texts.append(static_cast<Label*>(label)->text());
        return texts.join('|');
    }

    // Goes from the row's page label up to the row and down to its picture. Other lists use the
    // same label style, so the contents must be the section in view.
    static ImageLoader* thumbOfRow(int row) { return controls(PAGE).at(row)->parent()->findChild<ImageLoader*>(); }
    static List* contents() { return static_cast<List*>(control(Style::CONTENTS_LIST)); }
    static QString query() { return static_cast<TextInput*>(control(Style::SEARCH_ONE_LINE_INPUT))->text(); }

    /// The first two are "all" and "none"; the kinds follow.
    void filter(std::initializer_list<int> boxes) {
        // The same box opens and closes the filter's panel. Each tap toggles, and the state stays
        // for the next call: a box that is tapped in two calls is back where it was.
        choose(Style::MATERIAL_FILTER_FILTER_CHECKBOX);
        for (const int box : boxes)
            tap(controls(Style::MATERIAL_FILTER_TYPE_CHECKBOX).at(box));
        choose(Style::MATERIAL_FILTER_FILTER_CHECKBOX);
    }
};

TEST_F(Library, TheContentsShowTheirPagesAndLeadToThem) {
    EXPECT_EQ(texts(Style::BOOK_TITLE_LABEL), "Tiny Book");
    EXPECT_EQ(texts(Style::LIBRARY_CONTENTS_TITLE_LABEL), "Water|Rivers|Lakes|Plants|Roots|Leaves");
    EXPECT_EQ(texts(PAGE), "1|1|2|4|4|5");
    // The number of the picture is not the number on the label: this row shows page 2 and takes
    // thumb_4.
    EXPECT_EQ(thumbOfRow(2)->source(), assets.getTextureAtlas("thumb0")->getTexture("thumb_4"));
    // A subordinate row is indented by 15, and rows are 100 high.
    EXPECT_EQ(boxOf(thumbOfRow(1)), boxOf(thumbOfRow(0)).translated(15, 100));

    useDevice(TouchDevice::Finger);
    // A finger that moves from one row to the next scrolls the list, and must not count as a tap
    // on either row.
    drag(centerOf(thumbOfRow(3)), centerOf(thumbOfRow(2)));
    advance(A_WHILE);
    EXPECT_EQ(heard(), "");
    tap(thumbOfRow(5));
    EXPECT_EQ(heard(), "gotoPage");
    EXPECT_EQ(lastPayload<PagePayload>().page, 5);
}

TEST_F(Library, ARowWithoutAThumbnailKeepsNoneOfAnEarlierEntry) {
    // The row already shows a picture from its former entry. The new page has none, so the source
    // must be cleared rather than left.
    Global::toc->setItemAt(0, {.title = "Cover", .page = -2});
    EXPECT_FALSE(thumbOfRow(0)->source());
    EXPECT_TRUE(texts(PAGE).startsWith("-2|"));
}

TEST_F(Library, AnotherBookLeavesNothingButTheFilterAndTheQueryBehind) {
    // A weak pointer does not keep the list alive, so it can show later whether the panel or one
    // of its rows still holds the old contents.
    const std::weak_ptr<ListCollection<ContentItem>> oldContents = Global::toc;
    wheel(centerOf(contents()), 3);
    choose(Style::LIBRARY_MATERIAL_BUTTON);
    filter({2});
    choose(Style::LIBRARY_SEARCH_BUTTON);
    choose(Style::SEARCH_ONE_LINE_INPUT);
    type("river");
    model->search("river");

    // Updating with the same book must not throw the reader back: the scroll position survives
    // here, and is reset only once another book is open.
    library->updateDataProviders();
    choose(Style::LIBRARY_CONTENT_BUTTON);
    EXPECT_GT(contents()->scrollPosition().y(), 0);
    choose(Style::LIBRARY_SEARCH_BUTTON);

    // The second book has the same entries as the first, so the texts cannot tell them apart. The
    // emptied hits, the expired list and the scroll position do.
    installTinyBook("8");
    ASSERT_TRUE(open("8"));
    assets.removeTextureAtlas("thumb0");
    library->updateDataProviders();
    EXPECT_EQ(query(), "river");
    EXPECT_EQ(texts(PAGE), "");
    EXPECT_TRUE(oldContents.expired());
    for (const ImageLoader* picture : library->findChildren<ImageLoader*>())
        EXPECT_FALSE(picture->source()) << "it would keep the old atlas in memory";

    choose(Style::LIBRARY_CONTENT_BUTTON);
    EXPECT_EQ(contents()->scrollPosition().y(), 0);
    EXPECT_EQ(texts(PAGE), "1|1|2|4|4|5");
    choose(Style::LIBRARY_MATERIAL_BUTTON);
    // Box 2 was switched off for the first book, and the website is still missing in the second.
    EXPECT_EQ(texts(DESCRIPTION), "Fact|Pictures");
    choose(DESCRIPTION);
    // The first visible row is the second item of the whole list, so a row must carry its item and
    // not its position.
    EXPECT_EQ(lastPayload<MarkPayload>().item, Global::annotationsContentItemList->at(1).annotationItem);
}

TEST_F(Library, TheFilterNarrowsTheViewAndLeavesTheListWhole) {
    choose(Style::LIBRARY_MATERIAL_BUTTON);
    // The boxes start checked. Tapping 4 takes out the fact, and 1 clears everything. In {3, 1, 2}
    // the tap on 1 undoes the one on 3, so only the website of box 2 comes back. Tapping 0 checks
    // all of them again.
    filter({4});
    EXPECT_EQ(texts(DESCRIPTION), "Website|Pictures");
    filter({1});
    EXPECT_EQ(texts(DESCRIPTION), "");
    filter({3, 1, 2});
    EXPECT_EQ(texts(DESCRIPTION), "Website");
    filter({0});
    EXPECT_EQ(texts(DESCRIPTION), "Website|Fact|Pictures");
    EXPECT_EQ(Global::annotationsContentItemList->size(), 3);

    useDevice(TouchDevice::Finger);
    choose(Style::FILTER_TEXT_LABEL);
    tap(controls(Style::FILTER_TYPE_LABEL).at(1));
    tap(controls(PAGE).last());
    EXPECT_EQ(heard(), "") << "the open panel covers the rows";
    // A changed box takes effect only when the filter closes, so the view still has its three
    // rows.
    EXPECT_EQ(texts(DESCRIPTION), "Website|Fact|Pictures");
    choose(Style::FILTER_TEXT_LABEL);
    EXPECT_EQ(texts(DESCRIPTION), "Fact|Pictures");
}

TEST_F(Library, ANoteShowsOnOneLineAndOpensItsMarkWhileThatExists) {
    // A note has to be entered twice: among the marks of its page and in the list that the panel
    // shows. The last test below removes it from the page alone.
    const auto addNote = [](const QString& text) {
        auto mark = std::make_shared<AnnotationItem>(
            AnnotationItem{.type = Annotation::TYPE_NOTE, .page = 3, .actions = {{"description", text}}});
        Global::addUserAnnotationToPage(3, mark);
        Global::updateNoteItem(mark);
        return mark;
    };
    choose(Style::LIBRARY_MATERIAL_BUTTON);
    choose(Style::MATERIAL_NOTES_BUTTON);
    // The markup is shown as typed, and each of the two line break characters becomes a space.
    const AnnotationItemPtr first = addNote("<b>one</b>\r\ntwo");
    // Forty characters still fit. The forty-first is cut and replaced by three dots.
    const QString forty(40, 'x');
    addNote(forty);
    addNote(forty + 'y');
    EXPECT_EQ(texts(DESCRIPTION), "<b>one</b>  two|" + forty + '|' + forty + "...");

    choose(DESCRIPTION);
    EXPECT_EQ(heard(), "doAction");
    EXPECT_EQ(lastPayload<MarkPayload>().item, first);
    // The row stays in the list but its mark is gone from the page, so a tap must stay silent
    // instead of opening something that no longer exists.
    Global::removeUserAnnotationFromPage(3, first);
    choose(DESCRIPTION);
    EXPECT_EQ(heard(), "");
}

TEST_F(Library, BackLeadsToTheContentsAndTheMaterialsReopenAsTheyWere) {
    // The title has 950 characters and wraps over many lines, so the description has to move down
    // below it.
    Global::bookmarks->addItem({"Bookmark", -2, QString("A very long title. ").repeated(50)});
    choose(Style::LIBRARY_MATERIAL_BUTTON);
    choose(Style::MATERIAL_BOOKMARKS_BUTTON);
    choose(Style::MATERIAL_BACK_BUTTON);
    EXPECT_TRUE(isSelected(Style::LIBRARY_CONTENT_BUTTON));
    EXPECT_EQ(controls(Style::CONTENTS_LIST).size(), 1);

    choose(Style::LIBRARY_MATERIAL_BUTTON);
    // The materials come back with the bookmarks, the section that was left, and the back button
    // that led away must not remain selected.
    EXPECT_TRUE(isSelected(Style::MATERIAL_BOOKMARKS_BUTTON));
    EXPECT_FALSE(isSelected(Style::MATERIAL_BACK_BUTTON));
    EXPECT_GE(boxOf(control(DESCRIPTION)).top(), boxOf(control(TITLE)).bottom());
    choose(DESCRIPTION);
    EXPECT_EQ(lastPayload<PagePayload>().page, -2);
}

TEST_F(Library, OnlyATeacherSeesTheFilesAndNoProgramAmongThemRuns) {
    writeFile(inStorage("books/7/files/attach/a.sh"), "#!/bin/sh\n");
    // The script was written after the panel was built, so the panel has to read its data again.
    // It is listed like any other file; only opening it is refused.
    library->updateDataProviders();
    choose(Style::LIBRARY_TEACHER_BUTTON);
    ASSERT_EQ(texts(TITLE), "a.sh|guide.pdf");
    for (const Control* name : controls(TITLE))
        tap(name);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().fileName(), "guide.pdf");

    const QRectF thirdCell = boxOf(control(Style::LIBRARY_TEACHER_BUTTON));
    // The change comes while the files are on screen. The panel must leave that section for the
    // contents, and the search button moves into the freed cell.
    library->setUiStyle(UIStyle::UI_STUDENT);
    advance(A_WHILE);
    EXPECT_TRUE(controls(Style::ATTACHMENTS_LIST).isEmpty());
    EXPECT_TRUE(isSelected(Style::LIBRARY_CONTENT_BUTTON));
    EXPECT_EQ(boxOf(control(Style::LIBRARY_SEARCH_BUTTON)), thirdCell);
}

TEST_F(Library, TheSearchSendsItsTextAsTypedAndFollowsTheHits) {
    const auto sent = [&] { return heard() + ':' + lastPayload<SearchPayload>().text; };
    choose(Style::LIBRARY_SEARCH_BUTTON);
    choose(Style::SEARCH_ONE_LINE_INPUT);
    type(" dhe ");
    pressKey(Qt::Key_Return);
    // The spaces at both ends belong to the query and must not be trimmed.
    EXPECT_EQ(sent(), "search: dhe ");
    choose(Style::SEARCH_FIND_BUTTON);
    EXPECT_EQ(sent(), "search: dhe ");
    choose(Style::SEARCH_CANCEL_BUTTON);
    // Cancel is a search for an empty text, not a separate event.
    EXPECT_EQ(sent(), "search:");

    // The model is searched directly, which shows that the hits come from there and not from the
    // text in the field.
    model->search("dhe");
    EXPECT_EQ(texts(PAGE), "2|2|5");
    tap(controls(PAGE).last());
    EXPECT_EQ(lastPayload<PagePayload>().page, 5);
    // A point just outside the field must still hit the panel, so that a tap that misses narrowly
    // does not reach what lies beneath.
    EXPECT_NE(stage().objectAt(boxOf(control(Style::SEARCH_ONE_LINE_INPUT)).topLeft() - QPointF(3, 3)), &stage());
}

} // namespace

} // namespace tavelo::test
