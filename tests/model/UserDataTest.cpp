/*
 * Follows drawings, bookmarks and notes through their whole cycle: opening a book fills global
 * lists from three JSON files, the tests change those lists, and `onExiting` or the end of the
 * runtime writes them back. The lists do not belong to one model, so some tests set a failed or a
 * former model beside the current one. Others plant broken files before the opening and, after the
 * save, look for the original bytes under a `.damaged-N` name.
 */
#include "model/Annotation.h"
#include "support/ModelTest.h"

#include <QDir>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

struct UserData : ModelTest {
    // The color 0xFF39B4 appears in the file as 16726452, and 1/3 shows whether coordinates keep
    // full double precision.
    const DrawingLine stroke{0xFF39B4, 8, DrawingLine::TYPE_DIRECT_LINE, {{0.1, 2047.5}, {-3, 1.0 / 3}}};

    QString dataFile(const QString& name, const QString& id = "7") const {
        return inStorage("ana/" + id + "/data/" + name);
    }
    // Text that does not parse gives an empty array here, so tests that depend on the exact bytes
    // call `readFile` instead.
    QJsonArray stored(const QString& name, const QString& id = "7") const {
        return QJsonDocument::fromJson(readFile(dataFile(name, id))).array();
    }

    // Pages count from 1 here, while `userAnnotations` counts from 0: a note on page 2 is found in
    // `userAnnotations[1]`. `updateNoteItem` has to be called again after a later edit of the mark
    // to refresh its row in `Global::notes`.
    static AnnotationItemPtr addNote(int page, const QString& text) {
        const auto note = std::make_shared<AnnotationItem>(AnnotationItem{.x = 0.25,
                                                                          .y = 0.5,
                                                                          .hint = text,
                                                                          .type = Annotation::TYPE_NOTE,
                                                                          .page = page,
                                                                          .actions = {{"description", text}}});
        Global::addUserAnnotationToPage(page, note);
        Global::updateNoteItem(note);
        return note;
    }

    // The three pages differ (3, -2 and 2), so an entry filed under the wrong one is noticed.
    // Negative page numbers are valid.
    void addOneOfEach() {
        model->updateLines(std::make_shared<DrawingItem>(DrawingItem{3, {stroke}}));
        Global::bookmarks->addItem({"Ndarës", -2, "Uji\nLumenjtë"});
        addNote(2, "Mos harro");
    }
};

TEST_F(UserData, AreStoredInTheExchangeFormatAndSurviveUnchanged) {
    ASSERT_TRUE(open());
    // Opening alone has to leave all three files in place as empty arrays, before any save.
    for (const char* name : {"drawings.dat", "bookmarks.dat", "annotations.dat"})
        EXPECT_EQ(readFile(dataFile(name)), "[]");
    addOneOfEach();
    // An action under an arbitrary name, with a nested value, has to survive the save and the
    // second cycle below.
    Global::userAnnotations[1].items[0]->actions.insert("unknown", QJsonArray{QJsonObject{{"kept", true}}});
    ASSERT_TRUE(model->onExiting());

    const auto json = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
    EXPECT_EQ(stored("drawings.dat"),
              QJsonArray({json(R"({"page": 3, "lines": [{"color": 16726452, "thickness": 8, "type": 1,
        "coordinates": [{"x": 0.1, "y": 2047.5}, {"x": -3, "y": 0.3333333333333333}]}]})")}));
    EXPECT_EQ(stored("bookmarks.dat"),
              QJsonArray({json(R"({"title": "Ndarës", "page": -2, "description": "Uji\nLumenjtë"})")}));
    const QJsonArray pages = stored("annotations.dat");
    // The file has an entry for all nine pages, with or without notes. The note on page 2 sits
    // under pageIndex 1.
    EXPECT_EQ(pages.size(), 9);
    EXPECT_EQ(pages[1],
              json(R"({"pageIndex": 1, "pageColor": 0, "items": [{"x": 0.25, "y": 0.5, "width": null, "height": null,
        "hint": "Mos harro", "type": 6, "page": 2, "actions": {"description": "Mos harro", "unknown": [{"kept": true}]}}]})"));

    ASSERT_TRUE(open());
    // `open` has already read this file, so the second reading shows that restoring replaces the
    // notes: the count below stays 1 and does not become 2.
    model->restoreAnnotationsFromFile();
    EXPECT_EQ(*Global::getDrawingItem(3), (DrawingItem{3, {stroke}}));
    EXPECT_EQ(Global::getBookmarkItem(-2), (BookmarkItem{"Ndarës", -2, "Uji\nLumenjtë"}));
    EXPECT_EQ(Global::notes->size(), 1);
    EXPECT_EQ(Global::notes->at(0).page, 2);
    EXPECT_EQ(Global::notes->at(0).description, "Mos harro");
    ASSERT_TRUE(model->onExiting());
    // Saving what was loaded has to reproduce the first file, entry for entry.
    EXPECT_EQ(stored("annotations.dat"), pages);
}

TEST_F(UserData, APageWithoutStrokesHasNoEntry) {
    ASSERT_TRUE(open());
    const auto update = [&](int page, std::vector<DrawingLine> lines) {
        model->updateLines(std::make_shared<DrawingItem>(DrawingItem{page, std::move(lines)}));
    };
    // An empty update for a page without an entry adds nothing. The second update of page 2
    // replaces its entry at index 0, so the list holds pages 2 and 3, and the final empty update
    // takes page 2 out.
    update(1, {});
    update(2, {stroke});
    update(3, {stroke});
    update(2, {stroke, stroke});
    EXPECT_EQ(Global::drawings->size(), 2);
    EXPECT_EQ(Global::drawings->at(0)->lines.size(), 2);
    update(2, {});
    EXPECT_FALSE(Global::getDrawingItem(2));
}

TEST_F(UserData, AResetEmptiesListsAndFiles) {
    ASSERT_TRUE(open());
    addOneOfEach();
    // The save comes first so that the files hold something to clear. No save follows the
    // removals, so they have to write the files themselves.
    ASSERT_TRUE(model->onExiting());
    ASSERT_TRUE(model->removeAnnotations() && model->removeBookmarks() && model->removeDrawings());
    EXPECT_TRUE(Global::notes->isEmpty() && Global::bookmarks->isEmpty() && Global::drawings->isEmpty());
    EXPECT_EQ(readFile(dataFile("drawings.dat")) + readFile(dataFile("bookmarks.dat")), "[][]");
    // A reset keeps the nine page entries and drops only the notes in them.
    EXPECT_EQ(stored("annotations.dat").size(), 9);
    EXPECT_FALSE(readFile(dataFile("annotations.dat")).contains("harro"));
}

TEST_F(UserData, EachNoteRowBelongsToItsOwnMark) {
    ASSERT_TRUE(open());
    // Equal page and text make the two notes the same by value, so only the pointer to the mark
    // can tell their rows apart.
    addNote(2, "same");
    addNote(2, "same");
    ASSERT_TRUE(model->onExiting());
    // Reopening builds the marks anew from the file, so the reader has to tie each row to its mark
    // again.
    ASSERT_TRUE(open());
    const std::vector<AnnotationItemPtr> marks = Global::userAnnotations[1].items;
    EXPECT_EQ(Global::getUserAnnotationByNoteItem(Global::notes->at(1)), marks[1]);

    marks[1]->actions["description"] = "edited";
    Global::updateNoteItem(marks[1]);
    EXPECT_EQ(Global::notes->at(0).description + ' ' + Global::notes->at(1).description, "same edited");
    Global::removeNoteItem(marks[1]);
    ASSERT_EQ(Global::notes->size(), 1);
    EXPECT_EQ(Global::notes->at(0).annotationItem, marks[0]);
}

TEST_F(UserData, AFailedOpeningLeavesTheOpenBookToBeSavedAtTheExit) {
    ASSERT_TRUE(open());
    addOneOfEach();
    installTinyBook("8");
    // Without this file `readBook` fails. The attempt may neither clear the global lists, from
    // which the exit still saves book 7, nor leave a data folder for book 8.
    QFile::remove(inStorage("books/8/files/search/bookText.xml"));
    TaveloModel failed;
    ASSERT_FALSE(failed.readBook("books/8"));

    runtime.exit();
    EXPECT_EQ(stored("drawings.dat").size(), 1);
    EXPECT_EQ(stored("bookmarks.dat").size(), 1);
    EXPECT_FALSE(QFile::exists(inStorage("ana/8")));
}

TEST_F(UserData, AModelNeverTouchesTheDataOfAnotherBook) {
    ASSERT_TRUE(open());
    addOneOfEach();
    ASSERT_TRUE(model->onExiting());
    // Moved out so that it outlives the next opening: a model of book 7 then exists while the
    // global lists already belong to book 8.
    const std::unique_ptr<TaveloModel> former = std::move(model);

    installTinyBook("8");
    ASSERT_TRUE(open("8"));
    Global::bookmarks->addItem({"second book"});
    // If this loaded the stroke of book 7 into the shared list, the exit would write it into the
    // data of book 8, where the last check expects none.
    former->restoreDrawingsFromFile();
    EXPECT_FALSE(former->removeBookmarks());
    EXPECT_FALSE(former->onExiting());

    runtime.exit();
    EXPECT_EQ(stored("bookmarks.dat")[0][u"title"], "Ndarës");
    EXPECT_EQ(stored("drawings.dat").size(), 1);
    EXPECT_EQ(stored("bookmarks.dat", "8").at(0)[u"title"], "second book");
    EXPECT_EQ(stored("drawings.dat", "8").size(), 0);
}

TEST_F(UserData, EveryDamagedFileIsKeptAside) {
    // In turn: cut short, an object where an array is expected, empty, and nested far deeper than
    // Qt's JSON parser accepts.
    const QByteArrayList damages = {"[{\"page\": 1", "{}", "", QByteArray(100'000, '[')};
    for (const QByteArray& damage : damages) {
        writeFile(dataFile("bookmarks.dat"), damage);
        ASSERT_TRUE(open());
        EXPECT_TRUE(Global::bookmarks->isEmpty());
        ASSERT_TRUE(model->onExiting());
    }
    // Each save in the loop takes the next free number, so `damages[0]` ends up in `.damaged-1`
    // and `damages[3]` in `.damaged-4`, and no earlier copy is overwritten.
    for (int i = 0; i < damages.size(); ++i)
        EXPECT_EQ(readFile(dataFile(QString("bookmarks.dat.damaged-%1").arg(i + 1))), damages[i]);
}

TEST_F(UserData, EntriesOfTheWrongShapeAreSkipped) {
    // Only page 4 survives: "3" is a string, and 1e99 does not fit an int.
    writeFile(dataFile("bookmarks.dat"), R"([null, 5, [], {"page": "3"}, {"page": 1e99}, {"page": 4}])");
    writeFile(dataFile("drawings.dat"),
              R"([null, {"lines": []}, {"page": 1, "lines": 7}, {"page": 2}, {"page": 3, "lines": [
        null, {"color": 1, "thickness": 8}, {"color": 1, "thickness": 8, "coordinates": [{"x": null, "y": 1}]},
        {"color": 1, "thickness": 8, "coordinates": [{"x": 1, "y": 1}]}]}])");
    const QString note = R"({"x": 0, "y": 0, "type": 6, "page": 1})";
    // `arg` puts the same valid note at each %1, so the copies under a missing, too high or
    // negative index are lost because of the index alone. Of the four items under index 0 only the
    // last is whole.
    writeFile(dataFile("annotations.dat"), QString(R"([null, {"items": [%1]}, {"pageIndex": 9, "items": [%1]},
        {"pageIndex": -1, "items": [%1]}, {"pageIndex": 3},
        {"pageIndex": 0, "items": ["x", {"type": 6}, {"x": 0, "y": 0, "type": 6, "page": 1, "actions": 5}, %1]}])")
                                               .arg(note)
                                               .toUtf8());
    ASSERT_TRUE(open());

    EXPECT_EQ(Global::bookmarks->items(), std::vector<BookmarkItem>({{.page = 4}}));
    EXPECT_EQ(Global::drawings->size(), 2);
    EXPECT_EQ(Global::getDrawingItem(3)->lines.size(), 1);
    EXPECT_EQ(Global::userAnnotations.size(), 9);
    EXPECT_EQ(Global::userAnnotations[0].items.size(), 1);
    EXPECT_EQ(Global::notes->size(), 1);
}

TEST_F(UserData, AFileThatLosesAnEntryToTheReaderIsKeptAsideWholeBeforeTheNextSave) {
    const QString stroke = R"({"color": 1, "thickness": 8, "coordinates": [{"x": 1, "y": 1}]})";
    const QString mark = R"({"x": 0, "y": 0, "type": 6, "page": 1, "hint": "kept"})";
    const struct {
        const char* file;
        QString text;
    } cases[] = {
        {"bookmarks.dat", R"([{"page": "3", "title": "lost"}, {"page": 4, "title": "kept"}])"},
        {"bookmarks.dat", R"([5, {"page": 4, "title": "kept"}])"},
        {"bookmarks.dat", R"([{"page": 4, "title": "kept", "description": 12}])"},
        {"bookmarks.dat", R"([{"page": 4, "title": "kept", "colour": "red"}])"},
        {"drawings.dat", QString(R"([{"page": 2, "lines": [{"color": 1, "thickness": 8, "coordinates": [{"x": "1",
            "y": 1}]}, %1]}])")
                             .arg(stroke)},
        {"drawings.dat",
         QString(R"([{"page": 2, "lines": [%1, {"color": "red", "thickness": 8, "coordinates": []}]}])").arg(stroke)},
        {"drawings.dat", QString(R"([{"page": 2, "lines": [{"color": 1, "thickness": 8, "type": "1",
            "coordinates": [{"x": 1, "y": 1}]}]}])")},
        {"drawings.dat",
         R"([{"page": 2, "lines": [{"color": 1.5, "thickness": 8, "coordinates": [{"x": 1, "y": 1}]}]}])"},
        {"drawings.dat", QString(R"([{"page": 2, "zoom": 2, "lines": [%1]}])").arg(stroke)},
        {"annotations.dat",
         QString(R"([{"pageIndex": 0, "items": [%1, {"x": "0.5", "y": 0, "type": 6, "page": 1}]}])").arg(mark)},
        {"annotations.dat", QString(R"([{"pageIndex": 0, "pageColor": "white", "items": [%1]}])").arg(mark)},
        {"annotations.dat", QString(R"([{"pageIndex": "1", "items": []}, {"pageIndex": 0, "items": [%1]}])").arg(mark)},
        {"annotations.dat",
         QString(R"([{"pageIndex": 0, "items": [{"x": 0, "y": 0, "type": 6, "page": 1, "hint": "lost"}]},
            {"pageIndex": 0, "items": [%1]}])")
             .arg(mark)},
        {"annotations.dat", QString(R"([{"pageIndex": 9, "items": [%1]}, {"pageIndex": 0, "items": [%1]}])").arg(mark)},
        {"annotations.dat", QString(R"([{"pageIndex": 0, "pageColor": 0.5, "items": [%1]}])").arg(mark)},
        // The parser keeps only the later of two members of one name.
        {"bookmarks.dat", R"([{"page": 4, "title": "lost", "title": "kept"}])"},
        {"bookmarks.dat", R"([{"page": 4, "title": "lost", "t\u0069tle": "kept"}])"},
        {"drawings.dat", R"([{"page": 2, "lines": [{"color": 1, "thickness": 8, "coordinates": [{"x": 1, "y": 1,
            "x": 2}]}]}])"},
        {"annotations.dat", R"([{"pageIndex": 0, "items": [{"x": 0, "y": 0, "type": 6, "page": 1, "hint": "kept",
            "actions": {"description": "lost", "description": "kept"}}]}])"},
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(qPrintable(text));
        // An empty folder restarts the numbering at `.damaged-1` and leaves the other two lists
        // empty, which is why the three sizes below add up to 1.
        QDir(inStorage("ana")).removeRecursively();
        writeFile(dataFile(file), text.toUtf8());
        ASSERT_TRUE(open());
        EXPECT_EQ(Global::bookmarks->size() + Global::drawings->size() + Global::notes->size(), 1)
            << "the rest of the file is read";
        EXPECT_EQ(readFile(dataFile(file)), text.toUtf8()) << "nothing is moved before a save";
        // The save sets the old file aside and writes what was read, so annotations come out as
        // nine page entries and the other files as one entry.
        ASSERT_TRUE(model->onExiting());
        EXPECT_EQ(readFile(dataFile(QString(file) + ".damaged-1")), text.toUtf8());
        EXPECT_EQ(stored(file).size(), QString(file) == "annotations.dat" ? 9 : 1);
        ASSERT_TRUE(open());
        ASSERT_TRUE(model->onExiting());
        EXPECT_FALSE(QFile::exists(dataFile(QString(file) + ".damaged-2"))) << "what was saved reads whole";
    }

    // Null holds nothing, nor does a member that the reader fills in, an empty page past the book's end, or an entry
    // for a page that a later one holds whole, so none of them costs a copy.
    QDir(inStorage("ana")).removeRecursively();
    writeFile(dataFile("bookmarks.dat"), R"([null, {"page": 4, "title": null}])");
    writeFile(dataFile("drawings.dat"), QString(R"([null, {"page": 2, "lines": [null, %1]}])").arg(stroke).toUtf8());
    // Index 0 comes three times, but the last two entries hold the same mark, so one note remains
    // and nothing is lost. In the case above that costs a copy, the earlier entry holds a
    // different mark.
    writeFile(dataFile("annotations.dat"), QString(R"([null, {"pageIndex": 9}, {"pageIndex": -1, "items": []},
        {"pageIndex": 0}, {"pageIndex": 0, "items": [null, %1]}, {"pageIndex": 0, "items": [%1]}])")
                                               .arg(mark)
                                               .toUtf8());
    ASSERT_TRUE(open());
    EXPECT_EQ(Global::notes->size(), 1);
    ASSERT_TRUE(model->onExiting());
    EXPECT_EQ(QDir(inStorage("ana/7/data")).entryList({"*.damaged-*"}), QStringList());
}

TEST_F(UserData, AFailedSaveIsReportedAndStillWritesTheOtherFiles) {
    ASSERT_TRUE(open());
    addOneOfEach();
    // `mkpath` cannot create a folder where a file stands, so the file goes first. The folder then
    // blocks the write of the drawings.
    QFile::remove(dataFile("drawings.dat"));
    QDir().mkpath(dataFile("drawings.dat"));

    const Status saved = model->onExiting();
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().message.contains("drawings.dat"));
    EXPECT_EQ(stored("bookmarks.dat").size(), 1);
    EXPECT_EQ(stored("annotations.dat").size(), 9);

    // `rmdir` removes only an empty folder. The same model then has to save successfully, so a
    // failed attempt may not discard the drawings it could not write.
    QDir().rmdir(dataFile("drawings.dat"));
    ASSERT_TRUE(model->onExiting());
    EXPECT_EQ(stored("drawings.dat").size(), 1);
}

} // namespace
} // namespace tavelo::test
