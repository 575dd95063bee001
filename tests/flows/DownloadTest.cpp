/*
 * Drives the reader's bookshelf against a published library, with a proxy between them that can
 * hold, cut, slow or replace answers. Tests sign in, start a transfer by a tile or the details of
 * a book, and then judge the screen, the package folders under "books" and the user's own
 * books.xml. A package lies in a folder named by its id, an update gathers beside it in "..new"
 * and goes in by way of "..moving". Faults in the proxy last until restore(), so they are set
 * before the step that is to meet them. Disk work may end after the screen has changed, hence the
 * many waits.
 */
#include "filesystem/BookPackage.h"
#include "filesystem/Encrypt.h"
#include "platform/display/AssetManager.h"
#include "platform/kit/ImageLoader.h"
#include "popups/bookshelf/BookshelfScrollContainer.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/BookInformationPopup.h"
#include "popups/connection/BookshelfPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "support/ShelfTest.h"
#include "support/TraceRecorder.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavelo::test {
namespace {

/// In the form that HTTP names gzip: a head, the raw stream of zlib, and a foot.
QByteArray gzip(const QByteArray& bytes) {
    // Without its length before it, and the head and the check sum of zlib's own form around it.
    const QByteArray stream = qCompress(bytes).sliced(4 + 2).chopped(4);
    // CRC-32 as gzip wants it, bit by bit with the reflected polynomial: it starts from all ones
    // and is inverted at the end. No bytes at all give ~0xFFFFFFFF = 0, and "123456789" gives
    // 0xCBF43926.
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    // Check sum first, then the length of the uncompressed bytes, both with the low byte first
    // whatever the machine's own order.
    QByteArray foot(8, 0);
    qToLittleEndian<quint32>(~crc, foot.data());
    qToLittleEndian<quint32>(quint32(bytes.size()), foot.data() + 4);
    return QByteArray::fromHex("1f8b0800000000000003") + stream + foot;
}

// Book 7 is published before the reader starts, so the first sign-in of a test already finds it.
// The helpers that fail a transfer clear the proxy again, while stallAt leaves its hold in force
// for the test to release.
struct Shelf : ShelfTest {
    Shelf() {
        publisher.publish("7");
        restart();
    }

    // The list lies on the disk encoded, so it is decoded here and tests can compare plain XML.
    QByteArray booksFile(const QString& user = "pupil") const {
        return Encrypt::decodeByteArray(readFile(inStorage(user + "/books.xml")));
    }

    // Folders such as "7..new" and "7..moving" are listed too, so a result of just "7" also tells
    // that no update has left anything behind.
    QStringList packages() const { return QDir(inStorage("books")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    static bool offersUpdate() { return findLabel("New version available"); }

    // Judges by the one pixel in the middle of the tile. A grey has no saturation, but neither has
    // black, so the red part must also exceed 20: (90, 90, 90) counts as grey, while (0, 0, 0)
    // does not.
    static bool hasGreyCover(const QString& id) {
        const QColor colour = colourAt(centerOf(tile(id)));
        return colour.red() > 20 && colour.saturation() == 0;
    }

    /// Starts a transfer that gets as far as the file that matches.
    void stallAt(const QString& file) {
        // The hold has to stand before the tap, or the file could slip through before it.
        proxy.hold(file);
        tapTileButton("7");
        waitFor([this] { return proxy.isHolding(); });
    }

    // Returns with the error closed and the proxy working again. The files that had come may still
    // be on their way out, so callers wait for packages() before they judge the folder.
    void failAt(const QString& file) {
        proxy.cutShort(file);
        transfer("7");
        EXPECT_TRUE(find<NetworkErrorPopup>());
        pressButton("OK");
        proxy.restore();
    }

    // Closing the progress only raises a question, and the answer decides: "Yes, cancel" ends the
    // transfer, "No, continue" lets it run on.
    void cancel(const QString& answer) {
        pressButton(TaveloTheme::BOOKSHELF_BUTTON_CLOSE);
        pressButton(answer);
    }
};

TEST_F(Shelf, ABookIsDownloadedFromItsDetailsWithItsProgressInView) {
    // 3 << 20 is 3145728 bytes, which brings the total to a size that is told in MB. What the held
    // book.xml adds is lost in the rounding, so both figures below read 3MB.
    writeFile(publisher.library.packageFolder("7", "1.0.0") + "/a.bin", QByteArray(3 << 20, 'a'));
    signIn();
    EXPECT_EQ(booksFile(), R"(<books><book id="7" downloaded="false" title="Book 7"/></books>)");
    waitFor([] { return hasGreyCover("7"); });

    tapCover("7");
    advance(A_WHILE);
    EXPECT_TRUE(findLabel("Pages: 8\nPrice: -"));
    proxy.hold("/book.xml");
    pressButton("Download");
    waitFor([this] { return proxy.isHolding(); });
    // The held file has been requested but has not come, so one less than the requests is done.
    // With 8 requests the label would say 100 * 7 / 8 = 87 %, rounded down by the integer
    // division.
    const qsizetype files = proxy.requests("^/files/").size();
    EXPECT_TRUE(findLabel(QString("%1 %").arg(100 * (files - 1) / files)));
    EXPECT_TRUE(findLabel("3MB / 3MB"));
    EXPECT_EQ(desktop.idleMode, Desktop::IdleMode::KeepAwake);
    EXPECT_FALSE(BookPackage("7").isComplete());

    // Raising the question and declining it must leave the transfer alive, which the end of the
    // transfer below shows.
    cancel("No, continue");
    proxy.restore();
    waitForEndOfTransfer();
    EXPECT_EQ(desktop.idleMode, Desktop::IdleMode::Normal);
    EXPECT_FALSE(hasGreyCover("7"));
    EXPECT_TRUE(booksFile().contains(R"(downloaded="true")"));
    EXPECT_EQ(readFile(inStorage("books/7/download.bom")), QByteArray::fromHex("0008") + "download");
    // The cover comes after the progress has gone.
    waitFor([&] { return QFile::exists(inStorage("books/7/cover.jpg")); });
    // The reader encodes the cover on the disk, so only the decoded bytes can equal the published
    // ones.
    EXPECT_EQ(Encrypt::decodeByteArray(readFile(inStorage("books/7/cover.jpg"))),
              readFile(path("publisher/library/books/7/cover.jpg")));
}

TEST_F(Shelf, ADownloadThatIsCancelledOrCutOffLeavesNoBook) {
    signIn();
    stallAt("/5.jpg");
    cancel("Yes, cancel");
    // The folder goes after the popup does, so its absence is waited for and not read off at once.
    waitFor([this] { return packages().isEmpty(); });
    proxy.restore();

    failAt("/5.jpg");
    EXPECT_FALSE(tile("7")->downloaded());
    waitFor([this] { return packages().isEmpty(); });
    EXPECT_EQ(packages(), QStringList()) << "nothing of the book holds space";

    // The book is whole before its cover comes, and its progress goes.
    stallAt("/covers/");
    // The hold on the cover is never lifted here. The transfer ends all the same, and the restart
    // finds a book that had no cover to wait for.
    waitForEndOfTransfer();
    restart();
    signIn();
    EXPECT_TRUE(tile("7")->downloaded()) << "it was complete before its cover";
    EXPECT_TRUE(BookPackage("7").isComplete());
}

TEST_F(Shelf, ACoverThatFailsLeavesTheBookWholeAndNoPartOfItself) {
    using namespace std::chrono_literals;
    // Set before the restart, so that the copy under test starts with it. The fault that merely
    // holds the cover ends by this silence, and a short one keeps that round short.
    build.requestSilence = 600ms;
    restart();
    signIn();
    // An error status, an answer that never comes, and two pictures one byte over the limit. The
    // declared length can be refused from the head of the answer, whereas the unsaid one shows
    // itself only as the bytes are counted.
    const std::function<void()> faults[] = {
        [this] { proxy.answer("/covers/", "", 500); },
        [this] { proxy.hold("/covers/"); },
        [this] { proxy.flood("/covers/", MAX_IMAGE_BYTES + 1, Proxy::Length::Declared); },
        [this] { proxy.flood("/covers/", MAX_IMAGE_BYTES + 1, Proxy::Length::Unsaid); },
    };
    for (const std::function<void()>& fault : faults) {
        // Clears the fault of the round before, which would otherwise still answer for the covers.
        proxy.restore();
        fault();
        transfer("7");
        EXPECT_FALSE(find<NetworkErrorPopup>());
        EXPECT_TRUE(tile("7")->downloaded());
        EXPECT_TRUE(BookPackage("7").isComplete());
        EXPECT_TRUE(booksFile().contains(R"(downloaded="true")"));
        // What came of the cover is cleared away on the disk's thread, after the failure has been told.
        waitFor([&] { return QDir(inStorage("books/7")).entryList({"cover*"}, QDir::Files | QDir::Hidden).isEmpty(); });
        EXPECT_EQ(QDir(inStorage("books/7")).entryList({"cover*"}, QDir::Files | QDir::Hidden), QStringList());

        // So that the next download fetches it again.
        QDir(inStorage("books/7")).removeRecursively();
        logOut();
        // This list is what calls the book downloaded for the user. It goes while nobody is signed
        // in, so that the next sign-in offers the download anew.
        QFile::remove(inStorage("pupil/books.xml"));
        signIn();
    }
}

TEST_F(Shelf, ABookThatIsWholeOpensWhileItsCoverStillTrickles) {
    using namespace std::chrono_literals;
    signIn();
    // The bytes of the cover keep coming, only slowly, so this is neither a silence nor a failure,
    // and the cover is still under way when the book is opened.
    proxy.trickle("/covers/", 200ms);
    tapTileButton("7");
    waitForEndOfTransfer();
    EXPECT_TRUE(tile("7")->downloaded());
    EXPECT_TRUE(BookPackage("7").isComplete());
    EXPECT_TRUE(booksFile().contains(R"(downloaded="true")"));

    tapCover("7");
    // The shelf has closed, and the button that leads back to it has appeared, which is the sign
    // that the book is open.
    waitFor([] { return !find<BookshelfPopup>() && findButton(TaveloTheme::BOOKSHELF_BUTTON); });
    // The cover is still on its way, and a failure of the service meanwhile is told as such.
    proxy.cutShort("authenticate");
    pressButton(TaveloTheme::BOOKSHELF_BUTTON);
    waitFor([] { return find<NetworkErrorPopup>() && tile("7"); });
    EXPECT_TRUE(tile("7")->downloaded());
}

TEST_F(Shelf, ATransferThatTheDiskCannotTakeGivesItsSpaceBack) {
    signIn();
    // A folder where a file is to go makes its write fail part-way through the book. That is the list's doing, not a
    // full disk's, so it is told as the network's.
    const auto failOnDisk = [this](const QString& file, const QString& inTheWay, const QString& folder,
                                   const char* told = "connection_download_no_connection") {
        // The transfer stands still at the file while the obstacle is put in its way, so the write
        // cannot come first.
        stallAt(file);
        EXPECT_FALSE(QDir(inStorage(folder)).isEmpty()) << "files have come";
        // The folder is given a folder of its own inside, since one with contents can be neither
        // replaced by a rename nor removed as an empty one.
        QDir().mkpath(inStorage(inTheWay) + "/in the way");
        proxy.restore();
        waitForEndOfTransfer();
        // Both messages are looked up each time: the expected one has to be there and the other
        // must not.
        for (const char* word : {"connection_download_no_connection", "connection_download_no_space"})
            EXPECT_EQ(findLabel(Localization::getWord(word)) != nullptr, qstrcmp(word, told) == 0) << word;
        pressButton("OK");
    };
    failOnDisk("/5.jpg", "books/7/files/page/5.jpg", "books/7");
    waitFor([this] { return packages().isEmpty(); });
    EXPECT_EQ(packages(), QStringList()) << "the pages that had come are gone";
    EXPECT_FALSE(tile("7")->downloaded());
    // Room for every file, and none for the marker: without it they are no book. The marker is the reader's own file,
    // which no list can name, so only the disk can stand in its way.
    failOnDisk("/book.xml", "books/7/download.bom", "books/7", "connection_download_no_space");
    waitFor([this] { return packages().isEmpty(); });
    EXPECT_FALSE(tile("7")->downloaded());

    transfer("7");
    // From here on the disk fails an update. Its files gather in "7..new", so giving the space
    // back means that this folder goes while "7" stays at 1.0.0 and the update is still on offer.
    publisher.publish("7", "1.1.0");
    logOut();
    signIn();
    failOnDisk("1.1.0/files/b.txt", "books/7..new/files/b.txt", "books/7..new");
    waitFor([this] { return packages() == QStringList{"7"}; });
    EXPECT_EQ(packages(), QStringList{"7"});
    EXPECT_EQ(BookPackage("7").installedVersion(), "1.0.0");
    EXPECT_TRUE(offersUpdate());
}

TEST_F(Shelf, ACompressedFileFailsTheDownloadForNothingTellsWhetherAllOfItCame) {
    signIn();
    QByteArray page;
    // Lines are added until the page has at least 100,000 bytes, and their numbers keep them from
    // being all alike.
    for (int line = 0; page.size() < 100'000; ++line)
        page += "Line " + QByteArray::number(line) + " of a page that the service sends compressed\n";
    const QByteArray compressed = gzip(page);
    const auto head = [&](qsizetype length) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: gzip\r\nContent-Length: " +
               QByteArray::number(length) + "\r\n\r\n";
    };
    // First half of the stream comes, then the whole of it. The second round matters most: even a
    // complete compressed answer is refused, because the reader has no way to tell it from a cut
    // one.
    for (const qsizetype sent : {compressed.size() / 2, compressed.size()}) {
        SCOPED_TRACE(sent);
        // The head declares the full length in both rounds, so the first one ends before the
        // length that it promised.
        proxy.answerRaw("/5.jpg", head(compressed.size()) + compressed.first(sent));
        transfer("7");
        EXPECT_TRUE(findLabel(Localization::getWord("connection_download_no_connection")));
        pressButton("OK");
        EXPECT_FALSE(tile("7")->downloaded());
        waitFor([this] { return packages().isEmpty(); });
        EXPECT_FALSE(BookPackage("7").isComplete());
    }
    // The same file, sent plainly again, completes the book, so the failures above came from the
    // answer and left nothing that blocks a new try.
    proxy.restore();
    transfer("7");
    EXPECT_TRUE(tile("7")->downloaded());
}

TEST_F(Shelf, TheDetailsOfABookWithHugeTextsOpenPromptlyAndShowTheStartOfEach) {
    // The phrase has 27 characters, so this makes 1,080,000 of them, just over the 1,048,576 that
    // the next line asks for.
    const QString huge = QString("Lorem ipsum dolor sit amet ").repeated(40'000);
    ASSERT_GT(huge.size(), 1 << 20);
    proxy.answer("index", QJsonDocument(QJsonArray{QJsonObject{{"id", "7"},
                                                               {"title", huge},
                                                               {"description", huge},
                                                               {"editors", huge},
                                                               {"pages", huge},
                                                               {"total_size", huge}}})
                              .toJson());
    signIn();

    QElapsedTimer clock;
    clock.start();
    tapCover("7");
    advance(A_WHILE);
    screenshot();
    // The clock runs in real time from the tap on, and the screenshot is inside the measure, so
    // laying out and painting the texts count as well.
    EXPECT_LT(clock.elapsed(), 3000);
    const BookInformationPopup* details = find<BookInformationPopup>();
    ASSERT_TRUE(details);
    QStringList shown;
    for (const Label* label : findAll<Label>(details)) {
        if (label->text().contains("Lorem"))
            shown.append(label->text());
    }
    // A text that is too long is cut to its first maxServiceText characters and gets three dots.
    const QString kept = huge.left(build.maxServiceText) + "...";
    // One label for each of the five long fields that the index gave.
    EXPECT_EQ(shown.size(), 5);
    for (const QString& text : shown) {
        EXPECT_TRUE(text.contains(kept));
        // The 50 characters leave room for words that a label puts around its text, such as
        // "Pages: ", but not for more of the text itself.
        EXPECT_LT(text.size(), kept.size() + 50);
    }
    // The tile's own data is cut too, so the long title is not merely hidden by the labels.
    EXPECT_EQ(tile("7")->data().title, kept);
}

TEST_F(Shelf, AListThatBringsTheMarkerIsRefusedAndTheNextDownloadFetchesTheWholeBook) {
    signIn();
    const auto entry = [this](const QString& file, const QString& localPath) {
        return QJsonObject{{"url", proxy.url() + file}, {"local_path", localPath}};
    };
    // The list names the marker first and then a file that will be cut off. Were the marker taken
    // from the list, it would stand on the disk after the failure and make a broken book look
    // complete.
    proxy.answer("book/content",
                 QJsonDocument(QJsonObject{{"1.0.0", QJsonArray{entry("/marker", "/7/1.0.0/download.bom"),
                                                                entry("/cut", "/7/1.0.0/book.xml")}}})
                     .toJson());
    proxy.answer("^/marker", QByteArray::fromHex("0008") + "download");
    failAt("^/cut");
    EXPECT_FALSE(BookPackage("7").isComplete());
    EXPECT_FALSE(tile("7")->downloaded());

    transfer("7");
    // One request for the refused list and one for the new transfer, which therefore starts from a
    // fresh list and not from what the first one left.
    EXPECT_EQ(proxy.requests("book/content").size(), 2);
    EXPECT_TRUE(tile("7")->downloaded());
    EXPECT_EQ(BookPackage("7").installedVersion(), "1.0.0");
}

TEST_F(Shelf, AnUpdateChangesTheBookWhollyOrNotAtAll) {
    signIn();
    transfer("7");
    // Two versions are waiting, and the update has to go straight from 1.0.0 to the newer of them.
    publisher.publish("7", "1.0.1");
    publisher.publish("7", "1.1.0");
    logOut();
    signIn();
    // The new version brings a.txt, so its absence from the book tells that not even one new file
    // got in before the rest had come.
    const auto expectOldBook = [this] {
        waitFor([this] { return packages() == QStringList{"7"}; });
        EXPECT_EQ(BookPackage("7").installedVersion(), "1.0.0");
        EXPECT_FALSE(QFile::exists(inStorage("books/7/a.txt")));
        EXPECT_TRUE(offersUpdate());
    };

    failAt("1.1.0/files/b.txt");
    expectOldBook();
    // The same file as before, but now the user gives up and not the network. Both ways have to
    // end in the same old book.
    stallAt("1.1.0/files/b.txt");
    EXPECT_TRUE(findLabel("Updating the book, please wait..."));
    cancel("Yes, cancel");
    proxy.restore();
    expectOldBook();

    transfer("7");
    EXPECT_EQ(BookPackage("7").installedVersion(), "1.1.0");
    EXPECT_EQ(readFile(inStorage("books/7/files/b.txt")), "1.1.0");
    EXPECT_FALSE(offersUpdate());
    // A new sign-in compares the published version with the installed one again, and now they are
    // equal.
    logOut();
    signIn();
    EXPECT_FALSE(offersUpdate());
}

TEST_F(Shelf, AnUpdateThatWasKilledIsFinishedOrForgottenAtTheNextStart) {
    signIn();
    transfer("7");
    publisher.publish("7", "1.1.0");
    // Where the kill left it: one new file is in, and the rest, the description among them, is on its way.
    const QString update = publisher.library.packageFolder("7", "1.1.0");
    writeFile(inStorage("books/7/a.txt"), readFile(update + "/a.txt"));
    writeFile(inStorage("books/7..moving/files/b.txt"), readFile(update + "/files/b.txt"));
    writeFile(inStorage("books/7..moving/book.xml"), readFile(update + "/book.xml"));
    // And an update of another book whose files had not all come.
    writeFile(inStorage("books/8..new/files/b.txt"), "1.1.0");

    // The start has to treat the two folders differently: "..moving" holds files that had all
    // come, so their move is finished, while "..new" may lack some and is dropped.
    restart();
    signIn();
    // The version comes out right only if book.xml was moved in as well, not just the files beside
    // it.
    EXPECT_EQ(BookPackage("7").installedVersion(), "1.1.0");
    EXPECT_EQ(readFile(inStorage("books/7/files/b.txt")), "1.1.0");
    EXPECT_EQ(packages(), QStringList{"7"});
    EXPECT_FALSE(offersUpdate());
}

TEST_F(Shelf, ASecondStartDuringAnUpdateCallsTheFirstToTheFrontAndLeavesItsFilesAlone) {
    signIn();
    transfer("7");
    publisher.publish("7", "1.1.0");
    logOut();
    signIn();
    // The update is caught halfway, so that "7..new" exists for a second start to spoil.
    stallAt("1.1.0/files/b.txt");
    const QString waiting = inStorage("books/7..new");
    ASSERT_TRUE(QFileInfo(waiting).isDir());
    // As a write of the first copy stands while it is under way.
    QFile writing(folders.config + "/TAVELO_OPTIONS.json..tmp-Ab3dE6");
    ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
    QWidget other;
    // The window has to be out of the front first, or its coming there could not be seen.
    turnAwayFromTheReader(other);

    // The second copy reports to a desktop of its own, so its exit status and errors are not mixed
    // with those of the first.
    RecordingDesktop secondDesktop;
    const Tavelo second({settings(), folders, secondDesktop, WINDOW_OPTIONS});
    // Giving way to the running copy is a normal end and no error.
    EXPECT_EQ(secondDesktop.exitStatus, 0);
    EXPECT_EQ(secondDesktop.fatalErrors, QStringList());
    waitFor([] { return Window::current().isActiveWindow() && !Window::current().isMinimized(); });
    // A start that went on to run would drop this folder as a leftover, as it does after a kill.
    EXPECT_TRUE(QFileInfo(waiting).isDir());
    EXPECT_TRUE(writing.exists());

    proxy.restore();
    waitForEndOfTransfer();
    EXPECT_EQ(BookPackage("7").installedVersion(), "1.1.0");
    EXPECT_EQ(readFile(inStorage("books/7/files/b.txt")), "1.1.0");
    EXPECT_EQ(packages(), QStringList{"7"});
    EXPECT_FALSE(offersUpdate());
}

TEST_F(Shelf, OneStorageFolderRunsOneCopyWhateverItsConfigFolders) {
    // A socket address on Linux has 108 bytes for its path, and these 120 letters alone exceed
    // that.
    const QString longName(120, 'c');
    const struct {
        const char* what;
        QString config;
        QString secondConfig;
        bool lockCannotBeMade = false;
    } cases[] = {
        {"another config folder", path("config"), path("other-config")},
        {"no lock can be made in the config folder", path("no-lock"), path("no-lock"), true},
        {"a config path longer than a socket's name", path(longName + "/tavelo"), path(longName + "/tavelo")},
    };
    for (const auto& [what, config, secondConfig, lockCannotBeMade] : cases) {
        SCOPED_TRACE(what);
        // The first copy starts with this config folder, and the second gets its own below. What
        // the two share in each case is the storage folder.
        folders.config = config;
        // As a read-only folder without a lock file is to a user that is not root.
        if (lockCannotBeMade) {
            // A folder cannot be opened for writing as a file, not even by root, whom read-only
            // permissions would not stop. So the case holds for whichever user runs the tests.
            ASSERT_TRUE(QDir().mkpath(config + "/instance.lock"));
        }
        restart();
        // What a write of the first copy leaves while it is under way: a start that ran would sweep it away.
        QDir().mkpath(folders.storage);
        QFile writing(inStorage("pupil..tmp-Ab3dE6"));
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        QWidget other;
        turnAwayFromTheReader(other);

        RecordingDesktop secondDesktop;
        Folders secondFolders = folders;
        secondFolders.config = secondConfig;
        // Only the config folder may differ here, so a copy that looked for others by that folder
        // alone would start to run in the first case.
        const Tavelo second({settings(), secondFolders, secondDesktop, WINDOW_OPTIONS});
        EXPECT_EQ(secondDesktop.exitStatus, 0);
        EXPECT_EQ(secondDesktop.fatalErrors, QStringList());
        EXPECT_FALSE(second.isRunning());
        waitFor([] { return Window::current().isActiveWindow() && !Window::current().isMinimized(); });
        EXPECT_TRUE(writing.exists());
        // The next round makes a file of the same name in the same storage folder.
        writing.remove();
    }
}

namespace {

/// The abstract names that this process listens on, as the kernel lists them: those of other processes, such as
/// tests that run beside this one, are told apart by the socket's inode.
QStringList abstractSocketsOfTavelo() {
    QSet<QByteArray> own;
    // The links to sockets are neither files nor folders to QDir, and without the System filter
    // they would not be listed.
    for (const QString& descriptor : QDir("/proc/self/fd").entryList(QDir::System)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName("/proc/self/fd/" + descriptor);
        // readlink ends its text with no zero and returns -1 when it fails. The count gives the
        // name its length, and a failure becomes an empty name, which the next test passes over.
        const QByteArray name(target, std::max<ssize_t>(0, ::readlink(link.constData(), target, sizeof target - 1)));
        if (name.startsWith("socket:["))
            own.insert(name.mid(8).chopped(1));
    }
    QFile table("/proc/net/unix");
    table.open(QIODevice::ReadOnly);
    QStringList names;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // The columns are padded with runs of spaces, which simplified() folds into one. A socket
        // without a name has only 7 columns. The heading has 8, but its last is "Path", so it does
        // not match. The kernel prints the zero byte before an abstract name as "@", which is cut
        // off below.
        const QList<QByteArray> columns = line.simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode Path
        if (columns.size() == 8 && columns[7].startsWith("@tavelo-") && own.contains(columns[6]))
            names.append(QString::fromLatin1(columns[7].mid(1)));
    }
    return names;
}

/// Calls the socket from a child process that runs as the given user, as another copy of the reader would.
void callAs(uid_t user, const QString& name) {
    const QByteArray address = name.toLatin1();
    // A process that gives up root by setuid cannot take it back, so a child does it and the tests
    // keep their user.
    const pid_t child = ::fork();
    if (child == 0) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        // The name goes in after the first byte, which stays zero from the initialisation and
        // marks the address as abstract. Nothing checks the length here, so name has to fit into
        // the rest of sun_path.
        std::memcpy(where.sun_path + 1, address.constData(), address.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The user changes before the call, since the kernel notes the caller's identity at the
        // moment of connecting. The length ends exactly with the name: in an abstract address,
        // zeros after it would count as part of it and name another socket.
        const bool called =
            ::setuid(user) == 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&where),
                                             socklen_t(offsetof(sockaddr_un, sun_path) + 1 + address.size())) == 0;
        ::_exit(called ? 0 : 1);
    }
    // With -1, a waitpid that fails does not pass for a child that ended well.
    int status = -1;
    ::waitpid(child, &status, 0);
    // This holds for a stranger too: the kernel completes the connection to a listening socket by
    // itself, and whether the call is heeded is decided afterwards by the reader.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the call did not connect";
}

} // namespace

TEST_F(Shelf, OnlyACopyOfTheSameUserCallsTheWindowToTheFront) {
    if (::getuid() != 0)
        GTEST_SKIP() << "another user can be played only by root";
    restart();
    const QStringList sockets = abstractSocketsOfTavelo();
    ASSERT_FALSE(sockets.isEmpty());
    const uid_t nobody = 65534;
    // The stranger comes first and must leave the window down. The user's own call then goes to
    // the same socket and raises it, which shows that the silence before was a refusal and not a
    // deaf socket.
    for (const uid_t caller : {nobody, ::getuid()}) {
        SCOPED_TRACE(caller);
        // Each round starts from a minimised window, so that its result is its own.
        Window::current().showMinimized();
        waitFor([] { return Window::current().isMinimized(); });
        callAs(caller, sockets.first());
        if (caller == nobody) {
            // Long enough for a call to be heard, had it been taken.
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 500)
                settle();
            EXPECT_TRUE(Window::current().isMinimized());
        } else {
            waitFor([] { return !Window::current().isMinimized(); });
        }
    }
}

TEST_F(Shelf, WhatKilledWritesLeftIsGoneAfterTheNextStartButTheUsersFilesStay) {
    signIn();
    transfer("7");
    // Hidden files count as well, and the sorted relative paths make two states comparable as
    // plain lists.
    const auto allFiles = [this] {
        QStringList paths;
        for (const QString& folder : {folders.storage, folders.config}) {
            for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();)
                paths.append(QDir(path("")).relativeFilePath(each.next()));
        }
        paths.sort();
        return paths;
    };
    // The name ends much as a temporary file's might, yet the file is the user's, so clearing up
    // by such an ending would destroy it.
    const QString usersFile = inStorage("pupil/7/data/files/photo.jpg.SKRIZn");
    writeFile(usersFile, "the user's");
    const QStringList before = allFiles();
    const QByteArray description = readFile(inStorage("books/7/book.xml"));

    killDuringWrite(inStorage("books/7/book.xml"));
    killDuringWrite(inStorage("pupil/books.xml"));
    killDuringWrite(inStorage("pupil/7/data/drawings.dat"));
    killDuringWrite(folders.config + "/TAVELO_OPTIONS.json");
    // Among the files of an update on their way in: the move that the start finishes must not take it along.
    killDuringWrite(inStorage("books/7..moving/files/b.txt"));
    // Five writes were killed, and each has to have left one file. Otherwise the comparison after
    // the restart would have nothing to prove.
    ASSERT_EQ(allFiles().size(), before.size() + 5);

    restart();
    signIn();
    // The same list as before also means that the finished move brought no leftover into the book.
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(readFile(inStorage("books/7/book.xml")), description);
    EXPECT_EQ(readFile(usersFile), "the user's");
}

TEST_F(Shelf, APackageIsSharedButEachUserDownloadsAndDeletesAlone) {
    signIn("teacher");
    transfer("7");
    logOut();
    signIn("pupil");
    EXPECT_FALSE(tile("7")->downloaded());
    tapTileButton("7");
    // There is no wait for a transfer: the package is already on the disk, so the tap only marks
    // the book as the pupil's. The single request for its content is still the teacher's.
    EXPECT_TRUE(tile("7")->downloaded());
    EXPECT_EQ(proxy.requests("book/content").size(), 1);

    // From now on a tap on the tile's button asks about deleting. This outlasts a declined
    // question, as the second tap shows without choosing it again.
    chooseFromUserMenu("Remove");
    tapTileButton("7");
    EXPECT_TRUE(findLabel("Do you really want to delete your\nbook\nBook 7?"));
    pressButton("No, cancel");
    EXPECT_TRUE(tile("7")->downloaded());
    tapTileButton("7");
    pressButton("Yes, delete");
    EXPECT_FALSE(tile("7")->downloaded());
    EXPECT_TRUE(booksFile("pupil").contains(R"(downloaded="false")"));
    EXPECT_TRUE(booksFile("teacher").contains(R"(downloaded="true")"));
    // Only the pupil's list has changed, since the teacher's still counts on the package.
    EXPECT_TRUE(BookPackage("7").isComplete());
}

TEST_F(Shelf, OddListsAndDamagedFilesDoNoHarm) {
    // Of the four entries two become tiles: an id that is a path and an entry that is no object
    // are passed over, while an id given as a number is taken.
    proxy.answer("index", R"([{"id": "7", "title": "A & <B> \"ë\"\n\u0001"}, {"id": "../pupil"}, 5, {"id": 1000000}])");
    proxy.answer("covers", "", 404);
    // The user's stored list cannot be read, and the sign-in has to manage with what the service
    // sends.
    writeFile(inStorage("pupil/books.xml"), "damaged");
    signIn();
    EXPECT_EQ(findAll<BookThumbnail>().size(), 2);
    EXPECT_TRUE(tile("1000000"));

    transfer("7");
    EXPECT_TRUE(tile("7")->downloaded()) << "without its cover";
    // Without the service the title can only come from what was stored, so it has been through the
    // writing and reading of the list with its markup signs, quotes and line break.
    publisher.service.close();
    restart();
    signIn();
    // The comparison stops before the last character, U+0001, which XML 1.0 does not allow in a
    // text.
    EXPECT_TRUE(tile("7")->data().title.startsWith("A & <B> \"ë\"\n"));
}

TEST_F(Shelf, ACoverThatIsNotAPictureIsNeverDecodedAndLeavesATileThatWorks) {
    // The JPEG library answers foreign bytes with "Not a JPEG file", so an empty record at the end
    // tells that they did not reach it. The recorder is there before the sign-in that loads the
    // covers.
    const TraceRecorder readers("Not a", TraceRecorder::Source::AnyLog);
    // One cover is refused, one comes as a web page in place of a picture, and the third book
    // names none.
    proxy.answer("index", QString(R"([{"id": 1, "small_photo_url": "%1/refused"},
                                      {"id": 2, "small_photo_url": "%1/portal"}, {"id": 3}])")
                              .arg(proxy.url())
                              .toUtf8());
    proxy.answer("refused", "", 404);
    proxy.answer("portal", "<html><body>Sign in to the school network</body></html>");
    signIn();
    waitFor([this] { return proxy.requests("refused|portal").size() == 2; });
    // A cover that does not come raises nothing, so the decoding that it might have led to gets its time.
    const QDeadlineTimer pause(500);
    waitFor([&] { return pause.hasExpired(); });
    EXPECT_EQ(TraceRecorder::take(), QStringList());

    // The portal's answer arrived without an error status, so only its contents can have kept it
    // from becoming a cover.
    EXPECT_FALSE(tile("2")->hasCover());
    tapCover("2");
    EXPECT_TRUE(find<BookInformationPopup>());
}

TEST_F(Shelf, ACoverIsDecodedAtTheSizeOfItsPlaceOnlineAndOffline) {
    // Each far larger than its place, with the proportions of neither.
    publisher.publish("8");
    for (const auto& [book, format] : {std::pair("7", "PNG"), {"8", "JPEG"}}) {
        QImage picture(3000, 5000, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        // The PNG is also written as cover.jpg, so its format has to be told by the bytes and not
        // by the name.
        writeFile(path(QString("publisher/library/books/%1/cover.jpg").arg(book)), bytes);
    }
    const auto expectDecodedForItsPlace = [](const ImageLoader* cover) {
        ASSERT_TRUE(cover);
        waitFor([&] { return bool(cover->source()); });
        // The place is measured in the window's units, and the ratio turns it into pixels of the
        // screen: 100 units at a ratio of 1.5 need 150 pixels.
        const QSizeF place = cover->size() * qGuiApp->devicePixelRatio();
        const QSize decoded = cover->source().image().size();
        // A place may have a fraction of a pixel, so rounding up is allowed for the upper bounds
        // and rounding down for the lower one.
        EXPECT_LE(decoded.width(), std::ceil(place.width()));
        EXPECT_LE(decoded.height(), std::ceil(place.height()));
        // Nor blurred: it fills its place in one direction.
        EXPECT_GE(decoded.height(), std::floor(place.height()));
    };
    const auto expectTilesDecodedForTheirPlaces = [&] {
        for (const char* book : {"7", "8"}) {
            SCOPED_TRACE(book);
            ASSERT_TRUE(tile(book));
            expectDecodedForItsPlace(tile(book)->findChild<ImageLoader*>());
        }
    };

    signIn();
    expectTilesDecodedForTheirPlaces();
    // The details have a place of their own for the same cover, which has to be decoded for that
    // place and not taken over from the tile.
    tapCover("7");
    expectDecodedForItsPlace(find<BookInformationPopup>()->findChild<ImageLoader*>());
    pressButton(TaveloTheme::BOOKSHELF_BUTTON_CLOSE);
    transfer("7");
    transfer("8");

    // Both books have been transferred with their covers, so after this the tiles are filled from
    // the disk and have to keep to the same sizes.
    publisher.service.close();
    restart();
    signIn();
    expectTilesDecodedForTheirPlaces();
}

TEST_F(Shelf, ManyBooksStandOnPages) {
    QJsonArray books;
    for (int id = 1; id <= 20; ++id)
        books.append(QJsonObject{{"id", id}});
    proxy.answer("index", QJsonDocument(books).toJson());
    signIn();
    const QPointF leftArrow(50, 338);
    const QPointF rightArrow(974, 338);
    // Where there is no object the cast gives null, so an empty place counts as one without an
    // arrow.
    const auto hasArrow = [](QPointF place) { return bool(qobject_cast<Button*>(stage().objectAt(place))); };
    // Twenty books at 8 to a page make pages of 8, 8 and 4.
    EXPECT_TRUE(findButton("1 of 3"));
    EXPECT_FALSE(hasArrow(leftArrow));

    tap(rightArrow);
    advance(A_WHILE);
    EXPECT_TRUE(findButton("2 of 3"));

    useDevice(TouchDevice::Finger);
    // Both tiles are on page 2, which holds 9 to 16. The drag starts on a tile and must turn the
    // page without being taken for a tap that opens its details.
    drag(centerOf(tile("12")), centerOf(tile("9")));
    advance(A_WHILE);
    EXPECT_FALSE(find<BookInformationPopup>());
    EXPECT_TRUE(findButton("3 of 3"));
    EXPECT_TRUE(hasArrow(leftArrow));
    EXPECT_FALSE(hasArrow(rightArrow));

    // The larger window holds all 20 books at once, and a single page needs neither a counter nor
    // arrows.
    resizeWindow({1920, 1080});
    advance(A_WHILE);
    EXPECT_FALSE(findButton("1 of 1"));
    EXPECT_FALSE(hasArrow({50, 494}));
    // The tiles have new places after the resize, and a tap still has to find them.
    tapCover("1");
    EXPECT_TRUE(find<BookInformationPopup>());
}

TEST_F(Shelf, OnlyThePagesNearTheOneInViewHoldTheirCovers) {
    QJsonArray books;
    for (int id = 1; id <= 100; ++id)
        books.append(QJsonObject{{"id", id}, {"small_photo_url", proxy.url() + "/pictures/covers/7"}});
    proxy.answer("index", QJsonDocument(books).toJson());
    signIn();
    const BookshelfScrollContainer& shelf = *find<BookshelfScrollContainer>();
    // These are the tiles of all pages, in view or not, so covers() below counts each cover that
    // is held and not only those on the screen.
    const QList<BookThumbnail*>& tiles = shelf.tiles();
    const auto inView = [&] {
        QList<BookThumbnail*> shown = findAll<BookThumbnail>();
        // What findAll returns may reach beyond the shelf's edge, and only tiles that lie wholly
        // inside its box count as in view.
        shown.removeIf([&](const BookThumbnail* tile) { return !boxOf(&shelf).contains(boxOf(tile)); });
        return shown;
    };
    const auto covers = [&] { return std::ranges::count_if(tiles, &BookThumbnail::hasCover); };
    const auto showsItsCovers = [&] {
        waitFor([&] { return std::ranges::all_of(inView(), &BookThumbnail::hasCover); });
    };
    const qsizetype perPage = inView().size();
    ASSERT_EQ(perPage, 8);
    showsItsCovers();

    const QPointF rightArrow(974, 338);
    for (int page = 2; page <= 10; ++page) {
        tap(rightArrow);
        advance(A_WHILE);
        showsItsCovers();
        // The page in view and one neighbour on either side may hold covers: 3 * 8 = 24 out of 100
        // books.
        EXPECT_LE(covers(), 3 * perPage) << "on page " << page;
    }
    // 9 * 8 + 1 = 73 is the first book of page 10, so the ten pages have really been turned.
    EXPECT_TRUE(tile(QString::number(9 * perPage + 1)));
    EXPECT_FALSE(tile("1"));

    tap(QPointF(50, 338));
    advance(A_WHILE);
    // Going back has to bring covers into view again and still keep to the limit. The 100 books
    // fill 12 pages and half of a thirteenth.
    showsItsCovers();
    EXPECT_TRUE(findButton("9 of 13"));
    EXPECT_LE(covers(), 3 * perPage);
}

} // namespace
} // namespace tavelo::test
