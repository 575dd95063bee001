/*
 * Drives the reader as a user would, to check how an explanation, a shared set of marks, drawings,
 * bookmarks and media, is uploaded, listed, downloaded and reset. The tests put files into the
 * user's storage or into `shared`, start the app with startReading, work through its popups and
 * compare what the page shows, what the data folder holds and what the service has. The proxy
 * between app and service can hold, cut short or replace an answer until restore(). Marks written
 * to a data file must be there before the book opens, because the page shows what was loaded then.
 */
#include "service/Explanations.h"
#include "filesystem/Encrypt.h"
#include "model/Annotation.h"
#include "platform/kit/TextInput.h"
#include "platform/kit/ToggleButton.h"
#include "popups/book/QuizPopup.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "support/MarkMakingTest.h"
#include "utils/Global.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"
#include "view/book/drawing/DrawingImage.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTest>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

const QColor PAPER = Qt::white;
const QColor RED = DrawingImage::DRAW_COLOR_RED;

// Sets no width, which is what lets marksOn count the result as a mark of the user. Marks that
// share a page need different y values if a test relies on their order.
QJsonObject markOn(int page, int type, const QJsonObject& actions, double y = 0.2) {
    return {{"x", 0.3}, {"y", y}, {"type", type}, {"page", page}, {"hint", ""}, {"actions", actions}};
}

/// "annotations.dat" with these marks of display page 2.
QByteArray marksFile(const QJsonArray& marks) {
    // The index counts from 0 and the page from 1, so display page 2 is stored under index 1.
    // Marks passed in here should therefore have page 2 themselves.
    return QJsonDocument(QJsonArray{QJsonObject{{"pageIndex", 1}, {"items", marks}}}).toJson();
}

QByteArray note(const QString& text) {
    return marksFile({markOn(2, Annotation::TYPE_NOTE, {{"description", text}})});
}

/// The tiny books 7 and 8 on the service, which holds what a test shares of them.
struct Explanations : MarkMakingTest {
    Explanations() {
        publisher.publish("7");
        publisher.publish("8");
    }

    // Begins with a restart, so whatever the page shows afterwards comes from storage and not from
    // the memory of an earlier reading. It ends at page 2, where marksFile puts its marks.
    void startReading(const QString& user = "pupil", const QString& book = "7") {
        restart();
        signIn(user);
        openBook(book);
        goTo(2);
    }

    // An empty name gives the data folder itself with a slash at the end, which the test of a
    // failed save relies on.
    QString dataFile(const QString& name, const QString& user = "pupil", const QString& book = "7") const {
        return inStorage(user + "/" + book + "/data/" + name);
    }

    /// What the teacher has shared for everyone, as the service keeps it.
    int share(const QString& title, const QList<service::Attachment>& files, const QString& book = "7") {
        // Returns the number the service gave the explanation. It is part of the address of its
        // files, as in "/1/1.0.0/bookmarks.dat", and is what the app notes in "explanations.dat"
        // after a download.
        return shared.add({.bookId = book,
                           .title = title,
                           .description = title + " in short",
                           .sharing = service::Sharing::All,
                           .author = "teacher",
                           .authorName = "Mimoza Çela",
                           .school = "Shkolla “Ylberi”"},
                          files);
    }

    void synchronize(StyleName button) const {
        pressButton(Style::SYNCHRONIZE_BUTTON);
        pressButton(button);
    }

    /// Chooses it in the list, and leaves the progress in view.
    void startDownload(const QString& title) {
        // The rows of the last time stay until the fresh list replaces them, and a tap must find its row still there.
        const QString list = "^/api/explainations/\\d+\\?";
        proxy.hold(list);
        synchronize(Style::SYNCHRONIZE_DOWNLOAD_BUTTON);
        waitFor([&] { return proxy.isHolding(); });
        // A guarded pointer turns null when its label is deleted, so it tells the old row from a
        // new one with the same title. On a first visit there is no old row, the pointer is null
        // from the start, and the wait is only for the title to appear.
        const QPointer<Label> earlier = findLabel(title);
        proxy.release(list);
        waitFor([&] { return !earlier && findLabel(title); });
        tap(findLabel(title));
        advance(A_WHILE);
        pressButton(Style::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON);
    }

    void download(const QString& title) {
        startDownload(title);
        // The progress popup going away is taken as the end of the transfer. A download that is
        // meant to fail or stall must use startDownload instead and wait for its own sign.
        waitFor([] { return !find<BookDownloadUpdateProgressPopup>(); });
        waitForPages();
    }

    void closeProgress() const { pressButton(Style::BOOKSHELF_BUTTON_CLOSE); }

    /// The types of the user's marks that are shown on a page, in the order of their places.
    static QList<int> marksOn(Side side) {
        // Icons are found in no promised order, so they are sorted by height on the page. An icon
        // without an item is dropped first, since both the width test and the sorting read through
        // that pointer.
        QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(side));
        // The book's own marks have a size, and the user's have none.
        icons.removeIf([](const BaseAnnotation* icon) { return !icon->item || icon->item->width; });
        std::ranges::sort(icons, {}, [](const BaseAnnotation* icon) { return icon->item->y; });
        QList<int> types;
        for (const BaseAnnotation* icon : icons)
            types.append(icon->item->type);
        return types;
    }

    static QStringList notes() {
        QStringList descriptions;
        for (const NoteItem& row : *Global::notes)
            descriptions.append(row.description);
        return descriptions;
    }

    // Draws one thick red line from 0.2 to 0.6 across the page at height 0.7. The cursor is chosen
    // again at the end, so that later taps on the page reach the marks and do not draw.
    void strike(Side side) const {
        for (const StyleName button :
             {Style::PEN_BUTTON, Style::PEN_SIZE_BIG_BUTTON, Style::PEN_COLOR_RED_BUTTON, Style::PEN_FREE_BUTTON2})
            pressButton(button);
        drag(onPage(side, 0.2, 0.7), onPage(side, 0.6, 0.7));
        pressButton(Style::CURSOR_BUTTON);
    }
    // Looks at the middle of the line that strike draws: halfway between 0.2 and 0.6 is 0.4, at
    // the same height of 0.7. Change both together.
    static QColor inkOn(Side side) { return colourAt(onPage(side, 0.4, 0.7)); }
    /// The include-marks box first, then private, my classes and all.
    static ToggleButton* uploadBox(int index) {
        // The boxes are told apart only by their position among those of one style, so the upload
        // popup must be open and an index above 3 is out of range.
        QList<ToggleButton*> boxes = findAll<ToggleButton>();
        boxes.removeIf(
            [](const ToggleButton* box) { return box->styleName() != Style::POPUP_EXPLANATIONS_BIG_CHECKBOX; });
        return boxes.at(index);
    }

    static bool isBookmarked() { return static_cast<ToggleButton*>(findButton(Style::BOOKMARKS_BUTTON))->isSelected(); }

    // Opened on the state folder of the publisher, a member of the base class and so constructed
    // before this one. What a test adds here the app can list, and what the app uploads appears
    // here.
    service::Explanations shared{publisher.stateFolder};
};

TEST_F(Explanations, ADownloadReplacesOnlyWhatItBringsAndKeepsTheRestAsItIsNow) {
    // The link gives the download something to replace. If the new marks were merged with the old
    // ones, both types would be on the page afterwards.
    writeFile(dataFile("annotations.dat"), marksFile({markOn(2, Annotation::TYPE_LINK, {{"url", "x"}})}));
    share("Water", {{"annotations.dat", note("From the teacher")}});
    startReading();
    ASSERT_EQ(marksOn(Left), QList{Annotation::TYPE_LINK});
    // Neither the stroke nor the bookmark is part of the explanation, which brings
    // "annotations.dat" alone. Both must come through the reload of the page that follows the
    // download.
    strike(Left);
    pressButton(Style::BOOKMARKS_BUTTON);

    download("Water");
    EXPECT_EQ(marksOn(Left), QList{Annotation::TYPE_NOTE});
    EXPECT_EQ(notes(), QStringList{"From the teacher"});
    EXPECT_EQ(inkOn(Left), RED) << "a stroke that was not saved yet";
    EXPECT_TRUE(isBookmarked());
    EXPECT_EQ(readFile(dataFile("explanations.dat")), R"({"explanationID":"1"})");

    // Leaving and starting again shows that the kept stroke and bookmark also reached the disk,
    // along with the downloaded note.
    pressButton("Exit");
    startReading();
    EXPECT_EQ(marksOn(Left), QList{Annotation::TYPE_NOTE});
    EXPECT_EQ(inkOn(Left), RED);
    EXPECT_TRUE(isBookmarked());
}

TEST_F(Explanations, ADownloadThatCannotBeCompletedSaysSoEndsItsProgressAndChangesNothing) {
    startReading();
    strike(Left);
    pressButton(Style::BOOKMARKS_BUTTON);
    pressButton("Exit");
    // Written after Exit, while no book is open. The drawings and bookmarks read next are the ones
    // that Exit saved, so all three files have known contents to compare with after each failure.
    const QByteArray marks = marksFile({markOn(2, Annotation::TYPE_LINK, {{"url", "x"}})});
    writeFile(dataFile("annotations.dat"), marks);
    const QByteArray drawings = readFile(dataFile("drawings.dat"));
    const QByteArray bookmarks = readFile(dataFile("bookmarks.dat"));

    const QList<service::Attachment> files = {{"annotations.dat", note("New")}, {"zë + 1.mp3", "sound"}};
    // The bookmarks come last in the list, behind the marks and a sound. A failure there shows
    // whether files that were listed earlier are kept back until the whole set is complete.
    const int cutShort = share("Cut short", files + QList<service::Attachment>{{"bookmarks.dat", "[]"}});
    // Arrives whole, but its bookmarks are a JSON object where a list is expected. No mishap is
    // needed for it, hence the empty function in the table.
    share("Not a list", files + QList<service::Attachment>{{"bookmarks.dat", "{}"}});
    // Builds the answer that lists an explanation's files: the version "1.0.0" with one entry per
    // address. With no addresses it is a well-formed answer that lists nothing.
    const auto content = [&](const QJsonArray& urls) {
        QJsonArray entries;
        for (const QJsonValue url : urls)
            entries.append(QJsonObject{{"url", proxy.url() + url.toString()}});
        return QJsonDocument(QJsonObject{{"1.0.0", entries}}).toJson();
    };
    // The first two cases break off the last file and the list of files. The last three replace
    // that list: with an empty one, with an address that has no version folder, and with a file
    // name whose "%2F" decodes to a slash, which makes it "../bookmarks.dat".
    const struct {
        QString explanation;
        std::function<void()> mishap;
    } cases[] = {
        {"Cut short", [&] { proxy.cutShort(QString("/%1/1.0.0/bookmarks.dat").arg(cutShort)); }},
        {"Cut short", [&] { proxy.cutShort("/content\\?"); }},
        {"Not a list", [] {}},
        {"Cut short", [&] { proxy.answer("content", content({})); }},
        {"Cut short", [&] { proxy.answer("content", content({"/files/explanations/1/annotations.dat"})); }},
        {"Cut short", [&] { proxy.answer("content", content({"/files/x/1.0.0/..%2Fbookmarks.dat"})); }},
    };
    startReading();
    int row = 0;
    for (const auto& [explanation, mishap] : cases) {
        // Titles repeat among the cases, so a failure is labelled with the row number, counted
        // from 0.
        SCOPED_TRACE(row++);
        mishap();
        startDownload(explanation);
        waitFor([] { return find<NetworkErrorPopup>(); });
        // The message stands alone, and once it is read nothing is left in the way.
        EXPECT_FALSE(find<BookDownloadUpdateProgressPopup>());
        pressButton("OK");
        EXPECT_FALSE(find<NetworkErrorPopup>());
        // Ends this case's mishap, as the next turn of the loop starts its own download through
        // the same proxy.
        proxy.restore();

        EXPECT_EQ(readFile(dataFile("annotations.dat")), marks);
        EXPECT_EQ(readFile(dataFile("drawings.dat")), drawings);
        EXPECT_EQ(readFile(dataFile("bookmarks.dat")), bookmarks);
        // The sound stands before the bookmarks in the list, so a folder left behind here would
        // mean that part of a failed download had been put in place.
        EXPECT_FALSE(QFile::exists(dataFile("files")));
        EXPECT_FALSE(QFile::exists(dataFile("explanations.dat")));
        EXPECT_EQ(marksOn(Left), QList{Annotation::TYPE_LINK});
        EXPECT_EQ(inkOn(Left), RED);
    }
}

TEST_F(Explanations, ATransferWhoseProgressWasClosedEndsWithTheBookTheUserOrTheNextDownload) {
    share("Water", {{"zë.mp3", "sound"}, {"annotations.dat", note("Water")}});
    share("Plants", {{"annotations.dat", note("Plants")}});
    // Stops the first explanation at its marks, the file after the sound, and closes the progress
    // while that request hangs. The number 1 in the pattern is that of "Water", so the marks of
    // "Plants", which is number 2, pass freely.
    const auto stallAndClose = [this] {
        startReading();
        proxy.hold("1/1.0.0/annotations.dat");
        startDownload("Water");
        waitFor([this] { return proxy.isHolding(); });
        closeProgress();
    };
    const auto letThrough = [this] {
        proxy.restore();
        // A transfer that went on would have written its last file by then.
        QTest::qWait(500);
        advance(A_WHILE);
    };

    // First ending: another book is opened. The late answer may change neither that book nor the
    // one the download was meant for, so both folders are checked.
    stallAndClose();
    goToShelf();
    openBook("8");
    letThrough();
    EXPECT_EQ(marksOn(Left), QList<int>());
    EXPECT_FALSE(QFile::exists(dataFile("explanations.dat", "pupil", "8")));
    EXPECT_FALSE(QFile::exists(dataFile("files", "pupil", "8")));
    EXPECT_FALSE(QFile::exists(dataFile("explanations.dat")));

    // Second ending: the user logs out before the held answer arrives.
    stallAndClose();
    goToShelf();
    logOut();
    letThrough();
    EXPECT_FALSE(QFile::exists(dataFile("explanations.dat")));
    EXPECT_FALSE(QFile::exists(dataFile("files")));

    // Third ending: a new download starts while the old one still hangs. The notes are compared
    // before and after the old answer is let through, because a late write would show only in the
    // second comparison.
    stallAndClose();
    download("Plants");
    EXPECT_EQ(notes(), QStringList{"Plants"});
    letThrough();
    EXPECT_EQ(notes(), QStringList{"Plants"});
    EXPECT_EQ(readFile(dataFile("explanations.dat")), R"({"explanationID":"2"})");
    // "Plants" brings no media, so a files folder could only come from the sound of "Water".
    EXPECT_FALSE(QFile::exists(dataFile("files")));
}

TEST_F(Explanations, AQuizThatAnExplanationBringsDoesNotPlay) {
    // A real movie, scrambled as the book's are.
    const QByteArray movie = Encrypt::decodeByteArray(readFile(SAMPLE_DIR "/books/101/1.0.0/files/quiz/animals.swf"),
                                                      BuildSettings::configured().encryptionKey);
    // The bar before a name marks a file in the user's own files folder, here the "animals.swf"
    // that the explanation brings along.
    const QJsonObject quiz{{"caption", "Who lives where?"}, {"resourceContent", "|animals.swf"}};
    share("Quiz", {{"annotations.dat", marksFile({markOn(2, Annotation::TYPE_QUIZ, quiz)})},
                   {"animals.swf", Encrypt::encodeByteArray(movie)}});
    startReading();
    download("Quiz");
    // The movie did arrive, byte for byte. Without this check the empty popup below could just as
    // well come from a failed transfer.
    ASSERT_EQ(readFile(dataFile("files/animals.swf")), Encrypt::encodeByteArray(movie));

    const QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(Left));
    const auto icon = std::ranges::find_if(
        icons, [](const BaseAnnotation* each) { return each->item && each->item->type == Annotation::TYPE_QUIZ; });
    // Must stop the test when nothing was found, because the end iterator may not be dereferenced
    // in the tap below.
    ASSERT_NE(icon, icons.end());
    tap(*icon);
    advance(A_WHILE);
    QuizPopup* popup = find<QuizPopup>();
    ASSERT_TRUE(popup) << "it opens and closes as one whose movie is missing";
    // The popup opens for the quiz but has loaded no movie, although a readable one lies in the
    // files folder.
    EXPECT_FALSE(popup->movieClip().holdsMovie());
    pressButton(Style::POPUP_BUTTON_CLOSE);
    EXPECT_FALSE(find<QuizPopup>());
}

TEST_F(Explanations, AnUploadSendsOnlyTheUsersOwnFilesThatAreThere) {
    const QString files = "teacher/7/data/files/";
    writeFile(inStorage(files + "a b ë+.mp3"), Encrypt::encodeByteArray("sound"));
    writeFile(inStorage(files + "lake.jpg"), Encrypt::encodeByteArray("photo"));
    writeFile(inStorage(files + "guide.pdf"), "%PDF-1.4\n");
    writeFile(inStorage("teacher/secret.pdf"), "%PDF-1.4\n");
    // The second photo is a bare bar with no name after it, which must not add an entry to the
    // upload.
    const QJsonArray photos{QJsonObject{{"url", "|lake.jpg"}}, QJsonObject{{"url", "|"}}};
    writeFile(dataFile("annotations.dat", "teacher"),
              marksFile({markOn(2, Annotation::TYPE_AUDIO, {{"audioURL", "|a b ë+.mp3"}}, 0.1),
                         markOn(2, Annotation::TYPE_VIDEO, {{"resourceContent", "|gone.flv"}}, 0.2),
                         markOn(2, Annotation::TYPE_PHOTO, {{"photos", photos}}, 0.3),
                         markOn(2, Annotation::TYPE_FILE, {{"name", "../../secret.pdf"}}, 0.4),
                         markOn(2, Annotation::TYPE_AUDIO, {{"audioURL", "./files/media/song.mp3"}}, 0.5),
                         markOn(2, Annotation::TYPE_FILE, {{"name", "guide.pdf"}}, 0.6),
                         markOn(2, Annotation::TYPE_LINK, {{"url", "https://example.org"}}, 0.7)}));
    startReading("teacher");

    // Sends one explanation through the popup and returns the newest one the service has. The
    // include-marks box is touched only on request, so a plain upload shows what the popup sends
    // by default.
    const auto upload = [this](const QString& name, bool includeMarks) {
        synchronize(Style::SYNCHRONIZE_UPLOAD_BUTTON);
        tap(formFields().at(0));
        type(name);
        if (includeMarks)
            tap(uploadBox(0));
        // Counted first: the service, on a thread of its own, may have the upload before the button has returned.
        const qsizetype count = shared.all().size();
        pressButton(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
        waitFor([&] { return shared.all().size() > count; });
        return shared.all().last();
    };
    // What is left of the marks above, in their order. The video "gone.flv" is not on the disk,
    // "./files/media/song.mp3" has no bar and belongs to the book, and the link names no file. A
    // space, an accent and a plus sign in a name must arrive unchanged.
    const QStringList media{"a b ë+.mp3", "lake.jpg", "guide.pdf"};
    // With the box ticked, the drawings and bookmarks go along even though this test made neither.
    // The round brackets around the list are needed because the macro would otherwise split its
    // arguments at the commas.
    EXPECT_EQ(upload("Uji + ë", true).fileNames,
              media + QStringList({"annotations.dat", "drawings.dat", "bookmarks.dat"}));
    const service::Explanation plain = upload("Plain", false);
    EXPECT_EQ(plain.fileNames, media + QStringList{"annotations.dat"});
    // No sharing box was tapped, and the explanation is then for the user alone.
    EXPECT_EQ(plain.sharing, service::Sharing::Me);
    // The service keeps the sound as it lay on the disk, still encoded. The upload does not decode
    // it on the way.
    EXPECT_EQ(readFile(shared.file(plain.id, "a b ë+.mp3")), Encrypt::encodeByteArray("sound"));
    EXPECT_EQ(shared.all().first().title, "Uji + ë");
}

TEST_F(Explanations, AnUploadWhoseDataCannotBeSavedFailsAndSendsNothing) {
    startReading("teacher");
    strike(Left);
    // A file where the data folder should be leaves nowhere to save.
    QDir(dataFile("", "teacher")).removeRecursively();
    // The path ends in a slash, so chopping one character gives the name of the folder itself. The
    // stroke has to be made before this, while the book still has its folder, and is then the data
    // that cannot be saved.
    writeFile(dataFile("", "teacher").chopped(1), "in the way");

    const QString saveMessage =
        "Your drawings, bookmarks and marks could not be saved. Please check that the device has free space.";
    synchronize(Style::SYNCHRONIZE_UPLOAD_BUTTON);
    // The message is there as soon as the upload popup opens, before anything is typed, and again
    // after the button is pressed.
    EXPECT_TRUE(findLabel(saveMessage));
    tap(formFields().at(0));
    type("Lost");
    pressButton(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
    EXPECT_FALSE(find<NetworkErrorPopup>()) << "the connection is fine";
    EXPECT_TRUE(findLabel(saveMessage));
    // A request that was sent by mistake would need a moment to arrive, so its absence counts only
    // after a wait.
    QTest::qWait(300);
    // The question mark directly after the name keeps the request for the list out of the count,
    // since that one has a book number in between, as in "/api/explainations/7?".
    EXPECT_EQ(proxy.requests("^/api/explainations\\?").size(), 0);
    EXPECT_TRUE(shared.all().isEmpty());
}

TEST_F(Explanations, TheListShowsTheOpenBooksExplanationsAndTheirSchools) {
    share("Leaves", {{"annotations.dat", "[]"}}, "8");
    // One id is a number and the other a string, and both rows must be listed. The second has no
    // description and no school, to see what the details show for missing fields.
    const QJsonArray listed{QJsonObject{{"id", 4},
                                        {"title", "Water"},
                                        {"description", "Rivers"},
                                        {"professor", "Mimoza Çela"},
                                        {"school", "Shkolla “Ylberi”"}},
                            QJsonObject{{"id", "5"}, {"title", "Plants"}, {"professor", "Arben Hoxha"}}};
    proxy.answer("^/api/explainations/7\\?", QJsonDocument(listed).toJson());
    startReading();
    synchronize(Style::SYNCHRONIZE_DOWNLOAD_BUTTON);
    waitFor([] { return findLabel("Plants"); });
    // Reads the detail labels as a person would, from top to bottom and then from left to right,
    // because the pair compares y before x. Until a row is chosen they hold the captions "Author",
    // "School" and "Description".
    const auto details = [] {
        QList<Label*> labels = findAll<Label>();
        labels.removeIf([](const Label* label) { return label->styleName() != Style::POPUP_EXPLANATIONS_WHITE_LABEL; });
        std::ranges::sort(labels, {}, [](const Label* label) { return std::pair(boxOf(label).y(), boxOf(label).x()); });
        QStringList lines;
        for (const Label* label : labels)
            lines.append(label->text());
        return lines;
    };
    EXPECT_EQ(details(), QStringList({"Author", "School", "Description"}));
    tap(findLabel("Water"));
    advance(A_WHILE);
    EXPECT_EQ(details(), QStringList({"Mimoza Çela", "Shkolla “Ylberi”", "Rivers"}));
    tap(findLabel("Plants"));
    advance(A_WHILE);
    // The missing fields must turn empty. If they were skipped, the school and the description of
    // "Water" would still stand beside the author of "Plants".
    EXPECT_EQ(details(), QStringList({"Arben Hoxha", "", ""}));
    pressButton(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);

    goToShelf();
    openBook("8");
    // With the answer held, the popup can show only what it remembers. Rows of the same book may
    // stay until a fresh list comes, but those of book 7 must not appear in book 8.
    proxy.hold("explainations/8");
    synchronize(Style::SYNCHRONIZE_DOWNLOAD_BUTTON);
    EXPECT_FALSE(findLabel("Water"));
    EXPECT_EQ(details(), QStringList({"Author", "School", "Description"}));
    proxy.restore();
    waitFor([] { return findLabel("Leaves"); });
    EXPECT_FALSE(findLabel("Plants"));
}

TEST_F(Explanations, AResetEmptiesTheBookAndRatesOnlyAnExplanationThatWasDownloaded) {
    writeFile(dataFile("annotations.dat"), note("Mine"));
    startReading();
    strike(Left);
    pressButton(Style::BOOKMARKS_BUTTON);

    // First the popup is closed without confirming, which must leave the note and the stroke
    // alone. Only the second visit presses OK.
    synchronize(Style::SYNCHRONIZE_DEFAULT_BUTTON);
    pressButton(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    EXPECT_EQ(notes(), QStringList{"Mine"});
    EXPECT_EQ(inkOn(Left), RED);

    synchronize(Style::SYNCHRONIZE_DEFAULT_BUTTON);
    pressButton(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(marksOn(Left), QList<int>());
    EXPECT_EQ(notes(), QStringList());
    EXPECT_EQ(inkOn(Left), PAPER);
    EXPECT_FALSE(isBookmarked());
    // The files stay and hold an empty list. Whitespace is evened out before the comparison, so
    // the layout of the JSON does not matter.
    EXPECT_EQ(readFile(dataFile("drawings.dat")).simplified(), "[]");
    EXPECT_EQ(readFile(dataFile("bookmarks.dat")).simplified(), "[]");
    // No explanation was downloaded here, so there is nothing to rate. The wait gives a wrongly
    // sent rating time to reach the proxy.
    QTest::qWait(300);
    EXPECT_EQ(proxy.requests("rate").size(), 0);
}

TEST_F(Explanations, ATeachersMarksReachAPupilOnAnotherDeviceAndTheResetRatesThem) {
    writeUserFiles();
    startReading("teacher");
    const QList<OwnMark> kinds = everyKind();
    // Places the marks down the page at 0.05, 0.13, 0.21 and so on, so that no two share a place
    // and their order on the page is that of the list.
    for (qsizetype index = 0; index < kinds.size(); ++index)
        placeMark(kinds[index], Left, 0.3, 0.05 + 0.08 * double(index));
    ASSERT_EQ(ownMarks(Left).size(), size_t(kinds.size()));
    strike(Left);
    pressButton(Style::BOOKMARKS_BUTTON);

    synchronize(Style::SYNCHRONIZE_UPLOAD_BUTTON);
    tap(formFields().at(0));
    type("Uji + ë");
    tap(uploadBox(0));
    // Index 2 is the box for the teacher's classes, which the service records as School.
    tap(uploadBox(2));
    pressButton(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
    waitFor([this] { return !shared.all().isEmpty(); });
    const service::Explanation uploaded = shared.all().first();
    EXPECT_EQ(uploaded.sharing, service::Sharing::School);
    // Not every kind of mark has a file. The names that exist are expected in the order of the
    // marks, followed by the three data files.
    QStringList files;
    for (const OwnMark& mark : kinds) {
        if (!mark.file.isEmpty())
            files.append(mark.file);
    }
    EXPECT_EQ(uploaded.fileNames, files + QStringList({"annotations.dat", "drawings.dat", "bookmarks.dat"}));
    pressButton("Exit");

    // Has to change before startReading, whose restart begins with the new folder. The empty page
    // checked next proves that the marks seen later come from the download.
    folders.storage = path("the pupil's device");
    startReading("pupil");
    EXPECT_EQ(marksOn(Left), QList<int>());
    download("Uji + ë");
    // Run once after the download and once after a restart, so it compares with the list the
    // teacher placed and not with anything remembered on the pupil's side. The last kind must be
    // the one that makes a note, and no other may add a row.
    const auto expectAllOfIt = [&] {
        QList<int> types;
        for (const AnnotationItemPtr& mark : ownMarks(Left))
            types.append(mark->type);
        QList<int> placed;
        for (const OwnMark& mark : kinds)
            placed.append(mark.type);
        EXPECT_EQ(types, placed);
        EXPECT_EQ(inkOn(Left), RED);
        EXPECT_TRUE(isBookmarked());
        EXPECT_EQ(notes(), QStringList{kinds.last().text});
    };
    expectAllOfIt();
    for (const QString& name : files) {
        const QByteArray stored = readFile(dataFile("files/" + name));
        // A file may be stored plain or encoded, so either form is accepted. Comparing inside
        // EXPECT_TRUE prints the name on a failure and not the whole contents.
        EXPECT_TRUE(stored == userFile(name) || Encrypt::decodeByteArray(stored) == userFile(name)) << qPrintable(name);
    }
    for (const AnnotationItemPtr& mark : ownMarks(Left))
        expectOpens(mark, Left);

    pressButton("Exit");
    startReading("pupil");
    expectAllOfIt();

    synchronize(Style::SYNCHRONIZE_DEFAULT_BUTTON);
    QList<ToggleButton*> stars = findAll<ToggleButton>();
    stars.removeIf([](const ToggleButton* box) { return box->styleName() != Style::POPUP_EXPLANATIONS_RATE_CHECKBOX; });
    ASSERT_EQ(stars.size(), 5);
    // Taps the fifth star and then the fourth. The later choice must win, so the rating expected
    // below is 4, the index 3 plus one.
    tap(stars.at(4));
    advance(A_WHILE);
    tap(stars.at(3));
    advance(A_WHILE);
    pressButton(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_TRUE(ownMarks(Left).empty());
    EXPECT_EQ(inkOn(Left), PAPER);
    EXPECT_FALSE(isBookmarked());
    // The page is emptied at once, but the rating travels to the service and has to be waited for.
    waitFor([&] { return !shared.ratings(uploaded.id).isEmpty(); });
    // Exactly one rating, under the pupil's name. The extra brackets keep the macro from splitting
    // the type at its comma.
    EXPECT_EQ(shared.ratings(uploaded.id), (QMap<QString, int>{{"pupil", 4}}));
}

} // namespace
} // namespace tavelo::test
