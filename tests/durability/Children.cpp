// What the child processes of the durability run do: the work that is killed, and the fresh start after it.

#include "Durability.h"

#include "filesystem/BookPackage.h"
#include "filesystem/OptionsSerializer.h"
#include "popups/book/explanations/ExplanationsAdsPopup.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "support/ReadingTest.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>

#include <random>

namespace tavelo::test {
namespace {

using Style = TaveloTheme;

QString setting(const char* name) {
    return qEnvironmentVariable(name);
}

QtMessageHandler usualHandler = nullptr;

/// Tells the parent what is under way, so that it can say where the kills fell.
void note(const QString& step) {
    QFile log(setting(durability::LOG_VARIABLE));
    if (log.open(QIODevice::Append))
        log.write(step.toUtf8() + '\n');
}

/// The final move of an update or an explanation runs on the downloader's own thread, too deep for the work to note:
/// its trace says when it begins. The rest of the debug trace is dropped.
void noteMoves(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg || qstrcmp(context.category, "tavelo") != 0)
        return usualHandler(type, context, message);
    if (!message.startsWith("Moving "))
        return;
    if (message.contains("/books/"))
        note(durability::MOVE_STEP);
    else if (message.contains("/data"))
        note(durability::EXPLANATION_MOVE_STEP);
}

/// The reader on the device that the parent names, against the parent's service.
struct Durability : ReadingTest {
    Durability() : random(setting(durability::SEED_VARIABLE).toUInt()) {
        const QString device = setting(durability::DEVICE_VARIABLE);
        folders = Folders{APPLICATION_DIR, device + "/storage", device + "/config", device + "/documents"};
        // The keychain of the tests lives only as long as the process, and the next start must find the key.
        desktop.keychainOutcome = Desktop::KeychainOutcome::NoKeychain;
        host = setting(durability::HOST_VARIABLE);
        encryptionKey = BuildSettings::configured().encryptionKey;
        QLoggingCategory::setFilterRules("tavelo.debug=true");
        usualHandler = qInstallMessageHandler(noteMoves);
    }
    ~Durability() override {
        qInstallMessageHandler(usualHandler);
        QLoggingCategory::setFilterRules({});
    }

    int pick(int from, int to) { return std::uniform_int_distribution(from, to)(random); }

    /// Past the publisher's banner, which the sample library has.
    void signInAsPupil() {
        submit(durability::PUPIL, Publisher::passwordOf(durability::PUPIL));
        waitFor([] { return find<BookThumbnail>() || find<ExplanationsAdsPopup>(); });
        advance(A_WHILE);
        if (find<ExplanationsAdsPopup>())
            pressButton(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
        waitFor([] { return find<BookThumbnail>(); });
        advance(A_WHILE);
    }

    void startAtShelf() {
        // Only the first start writes options of its own: on a full disk the harness could not write them either.
        if (QFile::exists(folders.config + "/TAVELO_OPTIONS.json"))
            start();
        else
            start("orange", "en");
        signInAsPupil();
    }

    void dismissFailure() {
        if (find<NetworkErrorPopup>())
            pressButton("OK");
    }

    /// Once in a run of the work: the list of a later showing could change under the tap.
    void downloadExplanation() {
        if (std::exchange(explained, true))
            return;
        note(durability::EXPLANATION_STEP);
        pressButton(Style::SYNCHRONIZE_BUTTON);
        pressButton(Style::SYNCHRONIZE_DOWNLOAD_BUTTON);
        const QString title = durability::EXPLANATIONS.at(pick(0, int(durability::EXPLANATIONS.size()) - 1));
        waitFor([&] { return findLabel(title); });
        tap(findLabel(title));
        advance(A_WHILE);
        pressButton(Style::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON);
        waitFor([] {
            advance(A_WHILE);
            return !find<BookDownloadUpdateProgressPopup>();
        });
        dismissFailure();
        waitForPages();
    }

    void drawAndSave() {
        note("open");
        openBook(durability::READ_BOOK);
        if (pick(0, 1))
            downloadExplanation();
        for (int stroke = pick(1, 4); stroke > 0; --stroke) {
            goTo(pick(2, 8));
            choosePen(Style::PEN_FREE_BUTTON2);
            const double y = pick(10, 90) / 100.0;
            drag(onPage(Side::Left, 0.2, y), onPage(Side::Left, 0.6, y));
        }
        for (int mark = pick(0, 3); mark > 0; --mark)
            Global::bookmarks->addItem({QString("Bookmark %1").arg(pick(0, 999)), pick(1, 8), "Chapter\nPart"});
        note("options");
        EXPECT_TRUE(
            OptionsSerializer::setOptions({.background = pick(0, 1) ? "white" : "grey", .tabletMode = pick(0, 1)}));
        note("save");
        goToShelf();
    }

    std::mt19937 random;
    bool explained = false;
};

TEST_F(Durability, Work) {
    startAtShelf();
    for (;;) {
        note("shelf");
        if (!tile(durability::READ_BOOK)->downloaded()) {
            note("download");
            transfer(durability::READ_BOOK);
            dismissFailure();
        } else if (!tile(durability::UPDATED_BOOK)->downloaded()) {
            note("download");
            transfer(durability::UPDATED_BOOK);
            dismissFailure();
            // The service lists the newer version from now on.
            logOut();
            signInAsPupil();
        } else if (findLabel("New version available")) {
            note("update");
            transfer(durability::UPDATED_BOOK);
            dismissFailure();
        } else {
            drawAndSave();
        }
    }
}

/// Started while the work runs on the same device: it ends at once, without a window of its own.
TEST_F(Durability, Second) {
    launch();
    waitFor([this] { return desktop.exitStatus.has_value(); });
    EXPECT_EQ(desktop.exitStatus, 0);
    EXPECT_EQ(desktop.fatalErrors, QStringList());
    EXPECT_EQ(QApplication::topLevelWidgets(), QWidgetList());
}

/// A fresh start signs in and opens every book that the shelf calls downloaded.
TEST_F(Durability, Check) {
    startAtShelf();
    EXPECT_EQ(desktop.fatalErrors, QStringList());
    QStringList downloaded;
    for (const BookThumbnail* each : findAll<BookThumbnail>()) {
        if (each->downloaded())
            downloaded.append(each->data().id);
    }
    for (const QString& id : downloaded) {
        openBook(id);
        EXPECT_FALSE(counter().isEmpty()) << "book " << qPrintable(id) << " shows no pages";
        goToShelf();
    }
    EXPECT_EQ(desktop.fatalErrors, QStringList());
}

/// On a disk that is too small: what fails must be reported and must leave the old files, even with no room left. The
/// window's close then waits, and once space is freed the next close saves on its way out.
TEST_F(Durability, SmallDisk) {
    startAtShelf();
    transfer(durability::READ_BOOK);
    const bool failed = find<NetworkErrorPopup>();
    note(failed ? "the download failed" : "the download was complete");
    EXPECT_EQ(BookPackage(durability::READ_BOOK).isComplete(), !failed);
    EXPECT_EQ(tile(durability::READ_BOOK)->downloaded(), !failed);
    dismissFailure();
    if (failed)
        return;

    openBook(durability::READ_BOOK);
    goTo(2);
    choosePen(Style::PEN_FREE_BUTTON2);
    drag(onPage(Side::Left, 0.2, 0.5), onPage(Side::Left, 0.6, 0.5));
    // Takes what room is left, outside the reader's folders.
    const QString filler = setting(durability::DEVICE_VARIABLE) + "/../filler";
    const auto fillTheDisk = [&] {
        QFile file(filler);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QByteArray block(64 * 1024, 'x'); file.write(block) == block.size() && file.flush();)
            ;
        for (const QByteArray byte(1, 'x'); file.write(byte) == 1 && file.flush();)
            ;
    };
    fillTheDisk();
    goToShelf();
    EXPECT_TRUE(findLabel(Localization::getWord("book_save_failed")));
    note("the save failed");

    pressButton(Style::POPUP_LANGUAGE_ACCEPT_BUTTON);
    Window::current().close();
    EXPECT_FALSE(desktop.exitStatus) << "the window closed on strokes that could not be saved";
    EXPECT_TRUE(findLabel(Localization::getWord("book_save_failed")));
    ASSERT_TRUE(QFile::remove(filler));
    Window::current().close();
    EXPECT_EQ(desktop.exitStatus, 0);
    const QString drawings =
        folders.storage + '/' + durability::PUPIL + '/' + durability::READ_BOOK + "/data/drawings.dat";
    EXPECT_TRUE(readFile(drawings).contains(R"("page":2)")) << "the strokes are on the disk once space is freed";
    note("the window closed once space was freed");
    // The next start finds the disk full again.
    fillTheDisk();
}

} // namespace
} // namespace tavelo::test
