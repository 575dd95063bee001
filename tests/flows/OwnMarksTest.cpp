/*
 * Checks the marks a teacher puts into a book: links, films, sounds, photos, files and notes. The
 * tests drive the windows as a user would, placing a mark through its form, and then compare three
 * results: the items on the page, the rows in `Global::notes` and the files copied into the user's
 * folder. The fixture leaves the book at display pages 2 and 3, so Left stands for page 2 and
 * Right for page 3 throughout. Where storage matters, the program is restarted and the same items
 * are read again, so that what was only held in memory cannot pass.
 */
#include "filesystem/Encrypt.h"
#include "model/Annotation.h"
#include "platform/kit/TextArea.h"
#include "popups/book/NotePopup.h"
#include "popups/book/explanations/ExplanationsAddFilePopup.h"
#include "popups/system/MessagePopup.h"
#include "support/MarkMakingTest.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"

#include <QFileInfo>

#include <QJsonArray>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

/// The tiny book, open for a teacher at display pages 2 and 3, and the teacher's files in the documents folder.
struct OwnMarks : MarkMakingTest {
    // The order matters: the book must be published before the program starts on its shelf, and
    // the teacher's files must lie in the documents folder before a form chooses one. Tests here
    // may count on an open book and no marks.
    OwnMarks() {
        publisher.publish("7");
        restart();
        signIn("teacher");
        writeUserFiles();
        openBook();
        goTo(2);
    }

    // The user and the book are part of the path, so this serves only while the teacher has book 7
    // open.
    QString copyOf(const QString& name) const { return inStorage("teacher/7/data/files/" + name); }

    /// Type, hint and `actions` of each mark.
    static QList<std::tuple<int, QString, QJsonObject>> described(const std::vector<AnnotationItemPtr>& marks) {
        QList<std::tuple<int, QString, QJsonObject>> described;
        for (const AnnotationItemPtr& mark : marks)
            described.append({mark->type, mark->hint, mark->actions});
        return described;
    }

    // One row reads "page:title:description", so a note without text on page 3 gives "3::".
    static QStringList notes() {
        QStringList rows;
        for (const NoteItem& row : *Global::notes)
            rows.append(QString("%1:%2:%3").arg(row.page).arg(row.title, row.description));
        return rows;
    }

    /// Every icon on the page, the one that still waits to be placed among them.
    static qsizetype iconsOn(Side side) { return holder(side).findChildren<BaseAnnotation*>().size(); }
};

// Places one mark of each kind, checks it in memory and on disk, and then repeats the check after
// a restart before opening the marks.
TEST_F(OwnMarks, EveryKindIsMadeFromRealFilesAndOpensAgainAfterARestart) {
    const QList<OwnMark> kinds = everyKind();
    // The marks go down the page in steps of 0.12, from 0.05 for the first to 0.77 for the
    // seventh, so that no icon covers another when they are tapped at the end.
    for (qsizetype index = 0; index < kinds.size(); ++index)
        placeMark(kinds[index], Left, 0.1, 0.05 + 0.12 * double(index));

    // The result of the search is used without a look at the end of the list, so a type asked for
    // here must be among `kinds`.
    const auto kind = [&](int type) { return *std::ranges::find(kinds, type, &OwnMark::type); };
    const QString sound = kind(Annotation::TYPE_AUDIO).file;
    const QString film = kind(Annotation::TYPE_VIDEO).file;
    const QString photo = kind(Annotation::TYPE_PHOTO).file;
    const QString document = kind(Annotation::TYPE_FILE).file;
    // The entries stand in the order of `kinds`, because lists are compared by position. A sound,
    // film or photo is stored with '|' before its file name, a plain file without it. The photo's
    // hint is the fixed word "Photo", while its title goes into `actions`. A long note is cut for
    // its hint after 20 characters, here within "përgjigjuni", and gets three dots.
    const QList<std::tuple<int, QString, QJsonObject>> expected{
        {Annotation::TYPE_LINK, "Faqja e ujit", {{"url", "https://example.org/uji?a=1+2"}, {"linkTarget", "_blank"}}},
        {Annotation::TYPE_YOUTUBE, "Uji në natyrë", {{"id", "abc_12-X"}, {"caption", "Uji në natyrë"}}},
        {Annotation::TYPE_FILE, "Udhëzuesi", {{"name", document}}},
        {Annotation::TYPE_AUDIO, "Shiu", {{"caption", "Shiu"}, {"audioURL", '|' + sound}}},
        {Annotation::TYPE_VIDEO, "Bleta", {{"caption", "Bleta"}, {"resourceContent", '|' + film}}},
        {Annotation::TYPE_PHOTO,
         "Photo",
         {{"photos",
           QJsonArray{QJsonObject{{"url", '|' + photo}, {"title", "Liqeni"}, {"desc", "Një liqen i qetë"}}}}}},
        {Annotation::TYPE_NOTE,
         "Lexoni faqen 3 dhe p...",
         {{"description", "Lexoni faqen 3 dhe përgjigjuni pyetjeve"}}},
    };
    EXPECT_EQ(described(ownMarks(Left)), expected);
    for (const AnnotationItemPtr& mark : ownMarks(Left))
        EXPECT_EQ(mark->page, 2);
    EXPECT_EQ(notes(), QStringList{"2:Lexoni faqen 3 dhe p...:Lexoni faqen 3 dhe përgjigjuni pyetjeve"});

    // The sound, the film and the photo are kept scrambled, as the book's own media are.
    EXPECT_EQ(readFile(copyOf(document)), userFile(document));
    for (const QString& media : {sound, film, photo})
        EXPECT_EQ(readFile(copyOf(media)), Encrypt::encodeByteArray(userFile(media))) << qPrintable(media);

    // From here on the marks must come from the user's folder, since the restart drops what the
    // running program held.
    pressButton("Exit");
    restart();
    signIn("teacher");
    openBook();
    goTo(2);
    // Stops the test on a difference, as the steps below would otherwise open the wrong marks.
    ASSERT_EQ(described(ownMarks(Left)), expected);
    pressButton(Style::LIBRARY_BUTTON);
    pressButton(Style::LIBRARY_MATERIAL_BUTTON);
    pressButton(Style::MATERIAL_NOTES_BUTTON);
    EXPECT_TRUE(findLabel("Lexoni faqen 3 dhe p..."));
    pressButton(Style::LIBRARY_BUTTON);

    for (const AnnotationItemPtr& mark : ownMarks(Left)) {
        SCOPED_TRACE(mark->type);
        expectOpens(mark, Left);
    }
}

// Each kind is placed with as little filled in as its form accepts. A link falls back on its
// address for the hint and a photo on "Photo"; the others stay empty.
TEST_F(OwnMarks, AnEmptyCaptionOrDescriptionGivesAnEmptyHint) {
    // The kinds keep the order the first test expects, so 2 is the file, 3 the sound, 4 the film
    // and 5 the photo.
    const QString sound = everyKind()[3].file;
    const struct {
        // The values are the type, the typed text or address, the caption and the file, and those
        // left out are empty.
        OwnMark mark;
        QString hint;
    } marks[] = {
        {{Annotation::TYPE_LINK, "www.example.org"}, "www.example.org"},
        {{Annotation::TYPE_LINK}, ""},
        {{Annotation::TYPE_YOUTUBE, "abc_12-X"}, ""},
        {{Annotation::TYPE_FILE, {}, {}, everyKind()[2].file}, ""},
        {{Annotation::TYPE_AUDIO, {}, {}, sound}, ""},
        {{Annotation::TYPE_VIDEO, {}, {}, everyKind()[4].file}, ""},
        {{Annotation::TYPE_PHOTO, {}, {}, everyKind()[5].file}, "Photo"},
        {{Annotation::TYPE_NOTE}, ""},
    };
    // The height follows from the marks already on the page: 0.05 for the first, 0.75 for the
    // eighth.
    for (const auto& [mark, hint] : marks)
        placeMark(mark, Right, 0.6, 0.05 + 0.1 * double(ownMarks(Right).size()));

    const std::vector<AnnotationItemPtr> placed = ownMarks(Right);
    // The loop and the fixed indexes below read both lists side by side, which needs equal
    // lengths.
    ASSERT_EQ(placed.size(), std::size(marks));
    for (size_t index = 0; index < placed.size(); ++index)
        EXPECT_EQ(placed[index]->hint, marks[index].hint) << index;
    // An empty address keeps its key, so the item has the same shape as a filled one.
    EXPECT_EQ(placed[1]->actions, QJsonObject({{"url", ""}, {"linkTarget", "_blank"}}));
    EXPECT_EQ(placed[4]->actions, QJsonObject({{"caption", ""}, {"audioURL", '|' + sound}}));
    EXPECT_EQ(notes(), QStringList{"3::"}) << "an empty note has its row all the same";

    const QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(Right));
    // Looks for the icon that holds this very item, since the hint would not tell it from the
    // other empty marks.
    const auto emptyLink = std::ranges::find(icons, placed[1], &MarkImage::item);
    ASSERT_NE(emptyLink, icons.end());
    // Forgets earlier addresses, so that the check below speaks of this tap alone.
    desktop.opened.clear();
    tap(*emptyLink);
    advance(A_WHILE);
    EXPECT_TRUE(desktop.opened.isEmpty()) << "a link without an address opens nothing";
}

// First a form is confirmed without a file, then corrected and confirmed again, which leaves one
// mark on the left page. After that three forms are closed unconfirmed on the right page, which
// must stay empty even after a restart.
TEST_F(OwnMarks, ARefusalKeepsTheFormOpenAndAClosedFormLeavesNoMark) {
    const QString sound = everyKind()[3].file;
    pressButton(Style::ATTACH_BUTTON);
    pressButton(Style::ATTACH_AUDIO_BUTTON);
    tap(onPage(Left, 0.3, 0.3));
    advance(A_WHILE);
    pressButton(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    ASSERT_TRUE(find<MessagePopup>());
    EXPECT_TRUE(findLabel("Please note"));
    EXPECT_TRUE(findLabel("Please choose a file first."));
    pressButton("OK");
    EXPECT_FALSE(find<MessagePopup>());
    ASSERT_TRUE(find<ExplanationsAddAudioPopup>()) << "the form stays open beneath the message";
    chooseFile(sound);
    pressButton(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(ownMarks(Left).size(), 1);

    // A note is withdrawn with its remove button, because closing its popup keeps the note, as the
    // test of the selection shows.
    const struct {
        StyleName kind;
        StyleName close;
    } withdrawn[] = {
        {Style::ATTACH_DOCUMENT_BUTTON, Style::POPUP_EXPLANATIONS_CLOSE_BUTTON},
        {Style::ATTACH_PHOTO_BUTTON, Style::POPUP_EXPLANATIONS_CLOSE_BUTTON},
        {Style::NOTES_BUTTON, Style::POPUP_BUTTON_REMOVE},
    };
    // Counted before the first form opens. An icon left waiting by a closed form would make the
    // count one higher.
    const qsizetype icons = iconsOn(Right);
    for (const auto& [kind, close] : withdrawn) {
        // The note has a button of its own outside the attach panel, so the panel is opened only
        // for the other two.
        if (kind != Style::NOTES_BUTTON)
            pressButton(Style::ATTACH_BUTTON);
        pressButton(kind);
        tap(onPage(Right, 0.5, 0.5));
        advance(A_WHILE);
        // Choosing a file already copies it into the user's folder, which the check after the loop
        // relies on.
        if (kind == Style::ATTACH_DOCUMENT_BUTTON)
            chooseFile(everyKind()[2].file);
        pressButton(close);
        EXPECT_EQ(iconsOn(Right), icons) << kind.text();
    }
    EXPECT_TRUE(ownMarks(Right).empty());
    EXPECT_TRUE(Global::notes->isEmpty());
    EXPECT_TRUE(QFileInfo::exists(copyOf(everyKind()[2].file))) << "the copy of a cancelled form stays";

    pressButton("Exit");
    restart();
    signIn("teacher");
    openBook();
    goTo(2);
    EXPECT_EQ(ownMarks(Left).size(), 1);
    EXPECT_TRUE(ownMarks(Right).empty());
}

// Two different sounds share the name lesson.mp3. The first keeps the name, the second is stored
// as "lesson (2).mp3", and the third mark, made from the first file again, points to the first
// copy instead of adding another.
TEST_F(OwnMarks, TwoFilesOfOneNameEachKeepTheirOwnCopy) {
    writeFile(folders.documents + "/lesson.mp3", userFile(everyKind()[3].file));
    writeFile(folders.documents + "/other/lesson.mp3", "ID3 another sound");
    placeMark({Annotation::TYPE_AUDIO, {}, "First", "lesson.mp3"}, Left, 0.2, 0.2);
    placeMark({Annotation::TYPE_AUDIO, {}, "Second", "other/lesson.mp3"}, Left, 0.2, 0.4);
    placeMark({Annotation::TYPE_AUDIO, {}, "First again", "lesson.mp3"}, Left, 0.2, 0.6);

    QStringList named;
    for (const AnnotationItemPtr& mark : ownMarks(Left))
        named.append(mark->actions["audioURL"].toString());
    EXPECT_EQ(named, QStringList({"|lesson.mp3", "|lesson (2).mp3", "|lesson.mp3"}));
    // The contents are compared as well as the names, since a second copy written over the first
    // would still leave plausible names.
    EXPECT_EQ(readFile(copyOf("lesson.mp3")), Encrypt::encodeByteArray(userFile(everyKind()[3].file)));
    EXPECT_EQ(readFile(copyOf("lesson (2).mp3")), Encrypt::encodeByteArray("ID3 another sound"));
    expectOpens(ownMarks(Left).front(), Left);
}

// The drag starts on the left page and ends on the right one, and the note lands on the left.
TEST_F(OwnMarks, ANoteFromASelectionOpensWithTheSelectedText) {
    pressButton(Style::SELECT_BUTTON);
    drag(onPage(Left, 0.01, 0.01), onPage(Right, 0.3, 0.6));
    advance(A_WHILE);
    pressButton(Style::SELECT_TEXT_NOTE_BUTTON);
    ASSERT_TRUE(find<NotePopup>());
    const QString text = find<TextArea>()->text();
    EXPECT_EQ(text, "Lakes Uji dhe dielli dhe era. Website ");
    // Closing the popup is enough to keep the note; no other button confirms it.
    pressButton(Style::POPUP_BUTTON_CLOSE);
    ASSERT_EQ(ownMarks(Left).size(), 1);
    // Cut after 20 characters, which here is the end of "dielli". The description in the row below
    // keeps the whole text, down to its last space.
    EXPECT_EQ(ownMarks(Left).front()->hint, "Lakes Uji dhe dielli...");
    EXPECT_EQ(notes(), QStringList{"2:Lakes Uji dhe dielli...:" + text});
}

} // namespace
} // namespace tavelo::test
