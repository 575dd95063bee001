#include "popups/book/QuizPopup.h"
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "platform/kit/Label.h"
#include "platform/kit/PopUpManager.h"
#include "popups/book/ActionManager.h"
#include "support/ThemedStageTest.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace tavelo::test {
namespace {

using namespace std::chrono_literals;

const QString SAMPLE_QUIZ = SAMPLE_DIR "/books/101/1.0.0/files/quiz/animals.swf";
const QString ANIMALS = "./files/quiz/animals.swf";
/// The sample quiz's own colours: its title band, and the strips of a right and a wrong answer.
const QColor QUIZ_ACCENT(0x2c8a47);
const QColor RIGHT_STRIP(0x1f9254);
const QColor WRONG_STRIP(0xd1495b);
/// The squares of the hostile movie: waiting, failed and got through.
const QColor PENDING(0x808080);
const QColor REFUSED(0x00c000);
const QColor REACHED(0xff0000);
constexpr int HOSTILE_SQUARES = 7;

bool isRunning(qint64 process) {
    const Result<QByteArray> status = files::read(QString("/proc/%1/stat").arg(process));
    // A zombie has ended, and only waits for its parent.
    return status && status->mid(status->lastIndexOf(')') + 2, 1) != "Z";
}

/// The processor time that a process has had, in seconds.
double processorTime(qint64 process) {
    const Result<QByteArray> status = files::read(QString("/proc/%1/stat").arg(process));
    if (!status)
        return 0;
    // After the name come the state and then, as the 12th and 13th fields, the user and system times in ticks.
    const QList<QByteArray> fields = status->mid(status->lastIndexOf(')') + 2).split(' ');
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

bool isNear(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) < 16 && std::abs(seen.green() - expected.green()) < 16 &&
           std::abs(seen.blue() - expected.blue()) < 16;
}

/// What the desktop would have been asked to open, by a web engine that went round the program's own door.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const QString scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~UrlRecorder() override {
        for (const QString scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void record(const QUrl& url) { opened.append(url); }

private:
    static constexpr const char* SCHEMES[] = {"http", "https", "mailto", "file"};
};

struct QuizPopupTest : ThemedStageTest {
    QuizPopupTest() {
        Global::BOOK_ID = "7";
        PopUpManager::setRoot(root);
        popup->addEventListener(Event::REMOVED_FROM_STAGE, &counting, [this] { ++removals; });
        popup->movieClip().addEventListener(Event::COMPLETE, &counting, [this] { ++loads; });
        // The sample library is scrambled with the build's key, and the tests' books with their own.
        installMovie("animals.swf",
                     Encrypt::decodeByteArray(readFile(SAMPLE_QUIZ), BuildSettings::configured().encryptionKey));
    }

    void installMovie(const QString& name, const QByteArray& movie) const {
        writeFile(inStorage("books/7/files/quiz/" + name), Encrypt::encodeByteArray(movie));
    }

    /// Shows the quiz as the dispatcher does, and waits until it has grown in.
    void open(const QString& reference) {
        const auto mark = std::make_shared<AnnotationItem>(AnnotationItem{
            .type = Annotation::TYPE_QUIZ,
            .actions = {{"caption", "Who lives where?"}, {"resourceContent", reference}},
        });
        popup->setItem(mark);
        popup->setSize(1024, 768);
        _loadsBefore = loads;
        PopUpManager::addPopUp(popup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
        advance(A_WHILE);
    }

    /// Waits, with the event loop running, until the movie has loaded and shows `colour` at `point` of its frame.
    void waitForMovie(QPointF point, const QColor& colour) {
        waitFor([&] { return loads > _loadsBefore; });
        waitFor([&] { return isNear(colourAt(inMovie(point)), colour); });
    }

    void close() {
        tap(control(TaveloTheme::POPUP_BUTTON_CLOSE));
        advance(A_WHILE);
    }

    /// The room below the header, on the stage.
    static QRectF room() { return boxOf(control(TaveloTheme::POPUP_DARK_BG)); }
    /// The place on the stage of a point of the movie's frame.
    QPointF inMovie(QPointF point) {
        const QRect box = popup->movieClip().box();
        return box.topLeft() + point * box.width() / popup->movieClip().frame().width();
    }
    bool showsVerdict(QPointF point) const {
        return isNear(colourAt(point), RIGHT_STRIP) || isNear(colourAt(point), WRONG_STRIP);
    }

    /// The widgets that lie over the stage.
    static int nativeLayers() {
        const Window& window = Window::current();
        int count = 0;
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            count += child != window.viewport() && child->isVisible();
        return count;
    }

    QuizPopup* popup = root->make<QuizPopup>();
    int removals = 0;
    int loads = 0;
    // The counters' listeners end with it, before the stage of the base fixture takes the popup away and would
    // count into a fixture that is gone.
    QObject counting;

private:
    int _loadsBefore = 0;
};

TEST_F(QuizPopupTest, ShowsTheSampleQuizOverItsRoomAndAnswersTheKeyboardAndTheMouse) {
    open(ANIMALS);
    EXPECT_EQ(qobject_cast<Label*>(control(TaveloTheme::POPUP_TITLE_LABEL))->text(), "Who lives where?");
    waitForMovie({20, 20}, QUIZ_ACCENT);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(popup->movieClip().frame(), QSize(1024, 718));
    EXPECT_EQ(room(), QRectF(0, 50, 1024, 718));
    EXPECT_EQ(QRectF(popup->movieClip().box()), room());

    const QPointF strip = inMovie({20, 700});
    EXPECT_FALSE(showsVerdict(strip));
    pressKey(Qt::Key_1);
    waitFor([&] { return showsVerdict(strip); });

    // The movie's own button leads to the next question, whose first answer is then tapped.
    tap(inMovie({882, 658}));
    waitFor([&] { return !showsVerdict(strip); });
    tap(inMovie({692, 298}));
    waitFor([&] { return showsVerdict(strip); });
}

TEST_F(QuizPopupTest, TheDispatcherShowsAQuizMarkAsLargeAsTheStageAllows) {
    resizeWindow({800, 600});
    root->setSize(800, 600);
    ActionManager manager;
    manager.takeAction(std::make_shared<AnnotationItem>(AnnotationItem{
        .type = Annotation::TYPE_QUIZ,
        .actions = {{"caption", "Animals"}, {"resourceContent", ANIMALS}},
    }));
    advance(A_WHILE);
    auto* shown = manager.findChild<QuizPopup*>();
    ASSERT_TRUE(shown && shown->stage());
    EXPECT_EQ(boxOf(shown), QRectF(0, 0, 800, 600));
    // The dispatcher owns its popups, so they are not among the stage's own objects.
    const auto part = [&](StyleName style) {
        const QList<Control*> parts = shown->findChildren<Control*>();
        return *std::ranges::find_if(parts, [&](const Control* each) { return each->styleName() == style; });
    };
    EXPECT_EQ(qobject_cast<Label*>(part(TaveloTheme::POPUP_TITLE_LABEL))->text(), "Animals");

    bool loaded = false;
    shown->movieClip().addEventListener(Event::COMPLETE, shown, [&] { loaded = true; });
    waitFor([&] { return loaded; });
    // The movie is a little narrower than the room, and stands in its middle.
    EXPECT_EQ(boxOf(part(TaveloTheme::POPUP_DARK_BG)), QRectF(0, 50, 800, 550));
    EXPECT_EQ(shown->movieClip().box().height(), 550);
    EXPECT_NEAR(QRectF(shown->movieClip().box()).center().x(), 400, 1);
}

TEST_F(QuizPopupTest, FollowsThePopupWhenTheWindowChanges) {
    open(ANIMALS);
    waitForMovie({20, 20}, QUIZ_ACCENT);
    resizeWindow({1280, 900});
    root->setSize(1280, 900);
    settle();
    EXPECT_EQ(room(), QRectF(128, 116, 1024, 718));
    EXPECT_EQ(QRectF(popup->movieClip().box()), room());
    waitForMovie({20, 20}, QUIZ_ACCENT);
}

TEST_F(QuizPopupTest, PlaysOnWhileThePopupFadesOutAndThenEndsWithItsProcess) {
    open(ANIMALS);
    waitForMovie({20, 20}, QUIZ_ACCENT);
    const qint64 process = popup->movieClip().processId();
    ASSERT_TRUE(isRunning(process));

    tap(control(TaveloTheme::POPUP_BUTTON_CLOSE));
    advance(BaseAnimatedPopup::ANIMATION_DURATION / 2);
    EXPECT_TRUE(popup->movieClip().holdsMovie());
    EXPECT_EQ(nativeLayers(), 1);
    advance(A_WHILE);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(popup->movieClip().holdsMovie());
    EXPECT_EQ(nativeLayers(), 0);
    waitFor([&] { return !isRunning(process); });
}

TEST_F(QuizPopupTest, AMovieClosedBeforeItLoadedNeverShows) {
    popup->setItem(std::make_shared<AnnotationItem>(AnnotationItem{.actions = {{"resourceContent", ANIMALS}}}));
    popup->setSize(1024, 768);
    PopUpManager::addPopUp(popup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    popup->removeFromParentWithAnimation();
    advance(A_WHILE);
    ASSERT_EQ(removals, 1);
    ASSERT_EQ(loads, 0);
    QTest::qWait(3000);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(nativeLayers(), 0);
}

TEST_F(QuizPopupTest, EachShowingReadsTheFileAnewAndStartsFromTheBeginning) {
    open(ANIMALS);
    waitForMovie({20, 20}, QUIZ_ACCENT);
    const QPointF strip = inMovie({20, 700});
    pressKey(Qt::Key_2);
    waitFor([&] { return showsVerdict(strip); });
    close();

    open(ANIMALS);
    waitForMovie({20, 20}, QUIZ_ACCENT);
    EXPECT_FALSE(showsVerdict(strip));
    close();

    // Another movie of the book, in the same popup, has a frame of its own.
    installMovie("endless.swf", readFile(QUIZ_MOVIES "/endless.swf"));
    open("./files/quiz/endless.swf");
    waitForMovie({400, 300}, Qt::blue);
    EXPECT_EQ(popup->movieClip().frame(), QSize(800, 600));
    EXPECT_EQ(popup->movieClip().box().height(), 718);
    EXPECT_NEAR(QRectF(popup->movieClip().box()).center().x(), room().center().x(), 1);
    close();
    EXPECT_EQ(loads, 3);
}

TEST_F(QuizPopupTest, WhatIsNoMovieOfTheBookLeavesTheRoomEmpty) {
    installMovie("picture.swf", readFile(inStorage("books/7/files/thumb/thumb0.jpg")));
    // Real movies: in a folder that no reference may reach, and among the user's files, which anyone's explanation
    // can bring.
    writeFile(inStorage("books/8/files/quiz/animals.swf"), readFile(inStorage("books/7/files/quiz/animals.swf")));
    writeFile(*FileBrowser::getDataFile("animals.swf"), readFile(inStorage("books/7/files/quiz/animals.swf")));
    for (const QString reference :
         {"./files/quiz/missing.swf", "./files/quiz/picture.swf", "./../8/files/quiz/animals.swf",
          "..8/files/quiz/animals.swf", "|../../../../books/7/files/quiz/animals.swf", "|animals.swf", ""}) {
        open(reference);
        EXPECT_FALSE(popup->movieClip().holdsMovie()) << qPrintable(reference);
        EXPECT_EQ(nativeLayers(), 0);
        close();
    }
    EXPECT_EQ(removals, 7);
    EXPECT_EQ(loads, 0);
}

TEST_F(QuizPopupTest, AHostileMovieReachesNoNetworkFileClipboardOrBrowser) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpServer serverOnIPv6;
    const bool hasIPv6 = serverOnIPv6.listen(QHostAddress::LocalHostIPv6, server.serverPort());
    QByteArray movie = readFile(QUIZ_MOVIES "/hostile.swf");
    ASSERT_TRUE(movie.contains("port=00000"));
    movie.replace("port=00000", QString("port=%1").arg(server.serverPort(), 5, 10, QChar('0')).toLatin1());
    installMovie("hostile.swf", movie);
    QGuiApplication::clipboard()->setText("the user's own");
    const UrlRecorder desktopUrls;
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), "hostile*");
    const uint downloadsBefore = downloads.count();

    open("./files/quiz/hostile.swf");
    waitForMovie({5, 5}, Qt::white);
    const auto squares = [&](const QColor& colour) {
        int count = 0;
        for (int i = 0; i < HOSTILE_SQUARES; ++i)
            count += isNear(colourAt(inMovie({60.0 + i * 110, 60})), colour);
        return count;
    };
    // Some ways open only to a click or a key. Every round of tries paints its squares anew.
    waitFor([&] { return squares(PENDING) == 0; });
    tap(inMovie({400, 500}));
    pressKey(Qt::Key_A);
    waitFor([&] { return squares(PENDING) == 0; });
    QTest::qWait(1000);

    EXPECT_EQ(squares(REFUSED), HOSTILE_SQUARES);
    EXPECT_EQ(squares(REACHED), 0);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(hasIPv6 && serverOnIPv6.hasPendingConnections());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own");
    EXPECT_TRUE(desktopUrls.opened.isEmpty()) << qPrintable(desktopUrls.opened.value(0).toString());
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(QDir(downloads.path(), "hostile*").count(), downloadsBefore);
    for (QDirIterator files(path(""), {"hostile*.txt"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        ADD_FAILURE() << "the movie wrote " << qPrintable(files.next());
    close();
}

TEST_F(QuizPopupTest, AMovieThatNeverStopsLeavesTheReaderFreeAndEndsWithItsPopup) {
    installMovie("endless.swf", readFile(QUIZ_MOVIES "/endless.swf"));
    open("./files/quiz/endless.swf");
    waitForMovie({400, 300}, Qt::blue);
    const qint64 process = popup->movieClip().processId();
    const double spentBefore = processorTime(process);

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestPause = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticker.start(10ms);
    QTest::qWait(2000);
    ticker.stop();
    EXPECT_LT(longestPause, 200);
    // The movie did spin all that time, in a process of its own; a busy machine may give it only a part of a core.
    EXPECT_GT(processorTime(process) - spentBefore, 0.3);

    close();
    EXPECT_EQ(removals, 1);
    waitFor([&] { return !isRunning(process); });
}

} // namespace
} // namespace tavelo::test

#include "QuizPopupTest.moc"
