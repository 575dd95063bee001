/*
 * Checks how a run begins and ends, at two levels. The StartUp tests launch the application inside
 * the test process, so they can read its window, its global state and the exit status that the
 * desktop records. The Program tests run the built executable as a child process and judge it from
 * outside, by its files, its error output, its exit code and its entry under /proc. Copies started
 * by one Program test share their config and data folders, so a later copy finds what an earlier
 * one left.
 */
#include "events/TaveloEvent.h"
#include "platform/display/Tween.h"
#include "support/ApplicationTest.h"
#include "utils/Global.h"
#include "utils/Localization.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <filesystem>

namespace tavelo::test {
namespace {

using StartUp = ApplicationTest;

TEST_F(StartUp, TheLaunchPictureFillsTheScreenUntilTheThemedWindowIsThere) {
    launch();
    EXPECT_TRUE(Window::current().isFullScreen());
    const QImage first = Window::current().grab().toImage();
    // Scaled without keeping proportions, so a point of the window and the same point of this
    // image show the same part of the picture.
    const QImage launchPicture = QImage(":/art/launch_image.jpg").scaled(first.size());
    for (const QPoint point : {QPoint(20, 20), first.rect().bottomRight() - QPoint(20, 20)})
        EXPECT_NEAR(first.pixelColor(point).blue(), launchPicture.pixelColor(point).blue(), 4);

    // The cover goes once the themed window stands behind it; words and labels are looked up after
    // that.
    waitFor([] { return !Window::current().isCovered(); });
    EXPECT_EQ(Localization::getWord("button_pen"), "Lapsi");
    EXPECT_TRUE(findLabel(Localization::getWord("connection_copyright_bookshelf")));
    EXPECT_EQ(root().size(), Window::current().size());
}

TEST_F(StartUp, TakesTheStoredThemeAndLanguage) {
    // Looks the atlas up anew at every call, so after the second start it reads the colour of the
    // theme loaded then.
    const auto accent = [] {
        return Global::assetManager->getTextureAtlas("atlas")->getTexture("popup_light").image().pixelColor(1, 1);
    };
    start("green", "en");
    EXPECT_EQ(Localization::getWord("button_pen"), "Pen");
    EXPECT_GT(accent().green(), accent().red());
    // Neither name is taken: the words fall back to Albanian and the accent to a theme with more
    // red than green.
    start("purple", "de");
    EXPECT_EQ(Localization::getWord("button_pen"), "Lapsi");
    EXPECT_GT(accent().red(), accent().green());
}

TEST_F(StartUp, AMissingOrDamagedAssetIsNamedAndEndsTheRun) {
    // In turn an empty picture, XML that breaks off, a picture that cannot be decoded, and sound
    // XML that lists no textures.
    const std::pair<QString, QByteArray> faults[] = {
        {"theme/loading_bg.jpg", ""},
        {"eannotation/eannotation.xml", "<TextureAtlas"},
        {"theme/orange/atlas.png", "garbage"},
        {"theme/orange/atlas.xml", "<TextureAtlas/>"},
    };
    folders.application = path("application");
    for (const auto& [file, content] : faults) {
        using enum std::filesystem::copy_options;
        // The same folder serves every round, so overwriting also mends the file that the round
        // before had damaged.
        std::filesystem::copy(APPLICATION_DIR, folders.application.toStdString(), recursive | overwrite_existing);
        writeFile(folders.application + "/assets/" + file, content);
        launch();
        waitFor([this] { return desktop.exitStatus.has_value(); });
        EXPECT_EQ(desktop.exitStatus, 1);
        // The message has to name the path without its ending: "theme/orange/atlas.png" is looked
        // for as "theme/orange/atlas".
        EXPECT_TRUE(desktop.fatalErrors.last().contains(file.section('.', 0, 0))) << qPrintable(file);
    }
}

TEST_F(StartUp, TheRootViewHearsOfFullScreenChanges) {
    start();
    int changes = 0;
    root().addEventListener(TaveloEvent::FULLSCREEN_MODE_CHANGED, &root(), [&] { ++changes; });
    Window::current().setDisplayState(Window::DisplayState::FullScreenInteractive);
    settle();
    resizeWindow({900, 700});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(root().size(), QSizeF(900, 700));
}

TEST_F(StartUp, AnInactiveWindowHoldsItsAnimationsButStillPaints) {
    start();
    bool called = false;
    // Due after 0.1 seconds, so it would run during the wait below if the inactive window did not
    // hold it.
    DelayedCall call;
    call.start(0.1, [&] { called = true; });

    QWidget other;
    other.move(2000, 2000);
    other.show();
    other.activateWindow();
    waitFor([] { return !Window::current().isActiveWindow(); });
    advance(A_WHILE);
    EXPECT_FALSE(called);
    // Painting is tested apart from animation: a control added while the window is inactive must
    // still reach the screen.
    root().add<Control>(StyleName(), Anchors::fill())->setBackground(Texture::fromColor({1, 1}, Qt::red));
    EXPECT_EQ(colourAt({5, 5}), QColor(Qt::red));

    resizeWindow({1024, 768});
    advance(0.1);
    EXPECT_TRUE(called);
}

TEST_F(StartUp, ClosingAndSignalsRaiseTheExitNotificationOnce) {
    Runtime::catchSignals();
    // Zero stands for closing the window; the others are raised as real signals in this process.
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
        start();
        // Shared and captured by value, so the count stays valid for a listener that outlives this
        // turn of the loop.
        const auto notifications = std::make_shared<int>();
        Runtime::current().addEventListener(Runtime::EXITING, &root(), [=] { ++*notifications; });
        if (signal == 0)
            Window::current().close();
        else
            std::raise(signal);
        waitFor([this] { return desktop.exitStatus == 0; });
        EXPECT_EQ(*notifications, 1);
        // Asking again after the end must not notify the listeners a second time.
        Runtime::current().exit();
        EXPECT_EQ(*notifications, 1);
    }
    // Handlers belong to the whole process, so the defaults return for the tests that run after
    // this one.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
}

/// The built program, in a process of its own.
struct Program : Sandbox {
    // Its destructor kills a copy that still runs, so a failed assertion leaves no process behind.
    QProcess process;

    void run(const QString& program) { run(program, process); }
    /// Another copy on the same home folder.
    void run(const QString& program, QProcess& copy) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_DATA_HOME", path("data"));
        copy.setProcessEnvironment(environment);
        // From the root folder a path relative to the working directory finds no assets.
        copy.setWorkingDirectory("/");
        copy.start(program, {});
        ASSERT_TRUE(copy.waitForStarted());
    }

    /// How often the main thread has been put to sleep, which it is after every timer and every paint.
    QByteArray sleeps() const {
        const QByteArray status = readFile(QString("/proc/%1/status").arg(process.processId()));
        // The text cut out begins with a line break, so the first part is empty and the second is
        // the whole line of the counter. The break also keeps "nonvoluntary_ctxt_switches" from
        // matching.
        return status.mid(status.indexOf("\nvoluntary_ctxt_switches")).split('\n').value(1);
    }
};

TEST_F(Program, ComesToRestAndEndsCleanlyOnASignal) {
    run(PROGRAM);
    waitFor([this] { return QFile::exists(path("config/tavelo/TAVELO_OPTIONS.json")); });
    // Two equal counts 1.5 seconds apart mean that nothing woke the main thread in between; until
    // then the comparison is repeated.
    waitFor([this] {
        const QByteArray before = sleeps();
        QTest::qSleep(1500);
        return sleeps() == before;
    });

    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    // Terminating sends SIGTERM; a normal exit shows that the program handled it and was not ended
    // by it.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(Program, AKilledCopyHoldsNothingAndALaterOneEndsAtOnceLeavingTheFilesAlone) {
    run(PROGRAM);
    const QString options = path("config/tavelo/TAVELO_OPTIONS.json");
    waitFor([&] { return QFile::exists(options); });
    ::kill(pid_t(process.processId()), SIGKILL);
    ASSERT_TRUE(process.waitForFinished());

    // What a write left when it was killed: a copy that runs removes it as it starts.
    QFile killedWrite(options + "..tmp-Ab3dE6");
    const auto leaveKilledWrite = [&] {
        ASSERT_TRUE(killedWrite.open(QIODevice::WriteOnly));
        killedWrite.close();
    };
    // The killed copy had no chance to tidy up, yet the next one must start fully and remove this
    // file.
    leaveKilledWrite();
    run(PROGRAM);
    waitFor([&] { return !killedWrite.exists(); });

    // Left again while a copy is running: the later one must end without having touched it.
    leaveKilledWrite();
    QProcess later;
    run(PROGRAM, later);
    ASSERT_TRUE(later.waitForFinished());
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(killedWrite.exists());
    EXPECT_EQ(process.state(), QProcess::Running);

    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(Program, SaysSoWhenItsAssetsAreNotBesideIt) {
    QDir().mkpath(path("bin"));
    // The executable goes alone into an empty folder, without the assets it needs.
    ASSERT_TRUE(QFile::copy(PROGRAM, path("bin/tavelo")));
    run(path("bin/tavelo"));
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("Tavelo cannot start"));
}

} // namespace
} // namespace tavelo::test
