// A seeded run of random input across the shelf, the reader and their popups: taps and double taps, drags, two
// fingers, the wheel, keys, text, window sizes, steps of the clock and answers to the file dialog. Every so often, and
// at the end, it closes whatever popup is in front the way a user would, and looks that the screen still answers.
//
//   tavelo_monkey --seed S --events N [--check-every K] [--trace]
//
// A failure, a crash, a sanitizer's report or a hang prints the seed, the index of the event and the events before
// it, so that the same run can be made again.
#include "MainView.h"
#include "platform/kit/List.h"
#include "platform/kit/TextInput.h"
#include "platform/media/MediaPlayer.h"
#include "popups/bookshelf/BookshelfLoadingPopup.h"
#include "popups/connection/LoginPopup.h"
#include "service/Service.h"
#include "support/ReadingTest.h"
#include "theme/TaveloTheme.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeySequence>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavelo::test {
namespace {

struct RunSettings {
    quint32 seed = 1;
    qint64 events = 2'000;
    qint64 checkEvery = 250;
    bool trace = false;
};

RunSettings runSettings;

/// The last events, kept where a crash handler and the watchdog can read them.
class History {
public:
    static constexpr int KEPT = 40;

    void add(qint64 index, const QString& what) {
        const std::string line = QString("%1 %2").arg(index).arg(what).toStdString();
        {
            const std::scoped_lock lock(_mutex);
            _lines[index % KEPT] = line;
            _index = index;
        }
        _progress.fetch_add(1);
        if (runSettings.trace)
            std::fprintf(stderr, "%s\n", line.c_str());
    }

    /// Counts a step within an event too, so that the watchdog sees a slow event still moving.
    void tick() { _progress.fetch_add(1); }
    quint64 progress() const { return _progress.load(); }

    /// Not safe in a signal handler in theory; in practice it is what lets a crash be replayed.
    void print(const char* why) {
        const std::unique_lock lock(_mutex, std::try_to_lock);
        std::fprintf(stderr, "\n*** %s: seed %u, event %lld of %lld\n", why, runSettings.seed,
                     static_cast<long long>(_index), static_cast<long long>(runSettings.events));
        std::fprintf(stderr, "*** the last events:\n");
        for (qint64 index = std::max<qint64>(0, _index - KEPT + 1); index <= _index; ++index)
            std::fprintf(stderr, "    %s\n", _lines[index % KEPT].c_str());
        std::fprintf(stderr, "*** replay: tavelo_monkey --seed %u --events %lld --trace\n", runSettings.seed,
                     static_cast<long long>(_index + 1));
        std::fflush(stderr);
    }

private:
    std::mutex _mutex;
    std::array<std::string, KEPT> _lines;
    qint64 _index = -1;
    std::atomic<quint64> _progress = 0;
};

History history;

[[maybe_unused]] void printHistoryOnCrash(int signal) {
    history.print(signal == SIGABRT ? "aborted" : "crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Ends the run when nothing has moved for so long that the program can only be hanging. The fixture's own waits give
/// up after 30 seconds, and the sanitizers slow everything down.
class Watchdog {
public:
    static constexpr auto LIMIT = std::chrono::seconds(120);

    Watchdog()
        : _thread([this] {
              quint64 seen = history.progress();
              auto since = std::chrono::steady_clock::now();
              std::unique_lock lock(_mutex);
              while (!_stopped) {
                  _wake.wait_for(lock, std::chrono::seconds(1));
                  if (history.progress() != seen) {
                      seen = history.progress();
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > LIMIT) {
                      history.print("hangs");
                      std::abort();
                  }
              }
          }) {}

    ~Watchdog() {
        {
            const std::scoped_lock lock(_mutex);
            _stopped = true;
        }
        _wake.notify_one();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
    std::thread _thread;
};

QString describe(QPointF point) {
    return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y()));
}

QString styleOf(const Control* control) {
    return QString::fromUtf8(control->styleName().text().data(), qsizetype(control->styleName().text().size()));
}

QString nameOf(const QObject* object) {
    return QString(object->metaObject()->className()).section("::", -1);
}

/// The buttons that close the popup they lie in, in the order a user would look for them. Of the two answers to a
/// question the left one, yes, comes first, which lets the question go and what asked it too.
const StyleName CLOSING_STYLES[] = {
    TaveloTheme::POPUP_BUTTON_CLOSE,           TaveloTheme::POPUP_EXPLANATIONS_CLOSE_BUTTON,
    TaveloTheme::BOOKSHELF_BUTTON_CLOSE,       TaveloTheme::POPUP_BUTTON_CANCEL,
    TaveloTheme::POPUP_LANGUAGE_ACCEPT_BUTTON, TaveloTheme::POPUP_EXPLANATIONS_OK_BUTTON,
    TaveloTheme::NET_CONNECTION_ERROR_BUTTON,
};

class Monkey : public ReadingTest {
protected:
    Monkey() : random(runSettings.seed) {
        // The sample library, as the build wrote it, under its own key.
        EXPECT_TRUE(sampleService.listen());
        host = QString("http://127.0.0.1:%1").arg(sampleService.port());
        encryptionKey = BuildSettings::configured().encryptionKey;
        MediaPlayer::setAudioOutputs("null");
        writeFile(folders.documents + "/photo.jpg", jpeg());
        writeFile(folders.documents + "/notes.pdf", "%PDF-1.4\n%%EOF\n");
    }

    void run();

private:
    using Step = void (Monkey::*)();

    // The kinds of event, each with its weight in `run`.
    void tapControl();
    void tapAnywhere();
    void doubleTapSomewhere();
    void dragSomewhere();
    void twoFingers();
    void turnWheel();
    void pressSomeKey();
    void typeSomeText();
    void resizeSomehow();
    void stepClockALittle();
    void stepClockALot();
    void waitForTheNetwork();
    void answerFileDialog();
    void hoverSomewhere();
    void signInAgain();

    /// Closes popups from the front until none is left, and fails when one of them cannot be closed.
    void closeWhatIsOpen();
    /// The popup that the frontmost overlay of the root guards, or null.
    Control* popupInFront();
    static Button* closerOf(const Control* popup);
    /// Looks that the user can reach a control before long, and that a frame is painted.
    static void checkScreenAnswers();
    void restartAfterQuit();
    static void resizeTo(QSize size);

    /// Objects that a user would tap, and that a tap at their centre reaches.
    static QList<DisplayObject*> tapTargets();
    static bool reaches(const DisplayObject* object);
    /// Unlike the fixture's `centerOf` it lets no event run first, in which the object could be destroyed.
    static QPointF middleOf(const DisplayObject* object) { return object->mapRectToScene(object->rect()).center(); }
    static bool onForm() { return find<LoginPopup>() != nullptr; }

    QPointF anyPoint() {
        const QSizeF size = stage().size();
        return {uniform(0, size.width() - 1), uniform(0, size.height() - 1)};
    }
    QPointF somePoint() {
        const QList<DisplayObject*> targets = tapTargets();
        return targets.isEmpty() || chance(0.3) ? anyPoint() : middleOf(pick(targets));
    }
    double uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }
    int between(int from, int to) { return std::uniform_int_distribution(from, to)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    template <class T>
    T pick(const QList<T>& list) {
        return list[between(0, int(list.size()) - 1)];
    }
    void note(const QString& what) const { history.add(index, what); }
    void chooseDevice() {
        device = chance(0.5) ? TouchDevice::Mouse : TouchDevice::Finger;
        useDevice(device);
    }
    QString deviceName() const { return device == TouchDevice::Mouse ? "mouse" : "finger"; }

    static QByteArray jpeg() {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }

    service::Service sampleService{SAMPLE_DIR, path("sample-state")};
    std::mt19937 random;
    qint64 index = 0;
    TouchDevice device = TouchDevice::Mouse;
    qsizetype answeredFileRequests = 0;
    qint64 eventsOnForm = 0;
};

void Monkey::run() {
    note("start, sign in as teacher, download two books");
    restart();
    if (HasFatalFailure())
        return;
    resizeTo({1280, 800});
    // The sample library shows a banner after the sign-in, and the shelf comes once it is closed. The loading indicator
    // that stands over the form goes with it.
    submit("teacher", Publisher::passwordOf("teacher"));
    waitFor([this] {
        const Control* popup = popupInFront();
        return find<BookThumbnail>() ||
               (popup && !qobject_cast<const LoginPopup*>(popup) && !qobject_cast<const BookshelfLoadingPopup*>(popup));
    });
    closeWhatIsOpen();
    waitFor([] { return find<BookThumbnail>(); });
    advance(A_WHILE);
    if (HasFatalFailure() || HasNonfatalFailure())
        return history.print("failed before the first event");
    for (const char* id : {"101", "102"}) {
        if (tile(id) && !tile(id)->downloaded())
            transfer(id);
    }
    if (HasFatalFailure())
        return;

    static const std::pair<Step, int> WEIGHTED_STEPS[] = {
        {&Monkey::tapControl, 36},      {&Monkey::tapAnywhere, 8},    {&Monkey::doubleTapSomewhere, 5},
        {&Monkey::dragSomewhere, 9},    {&Monkey::twoFingers, 2},     {&Monkey::turnWheel, 3},
        {&Monkey::pressSomeKey, 14},    {&Monkey::typeSomeText, 4},   {&Monkey::resizeSomehow, 2},
        {&Monkey::stepClockALittle, 8}, {&Monkey::stepClockALot, 2},  {&Monkey::waitForTheNetwork, 3},
        {&Monkey::answerFileDialog, 2}, {&Monkey::hoverSomewhere, 2},
    };
    std::vector<int> weights;
    for (const auto& weighted : WEIGHTED_STEPS)
        weights.push_back(weighted.second);
    std::discrete_distribution<int> choose(weights.begin(), weights.end());

    for (index = 0; index < runSettings.events; ++index) {
        // A user who is back at the form signs in before long; random letters seldom would.
        eventsOnForm = onForm() ? eventsOnForm + 1 : 0;
        if (eventsOnForm > 60)
            signInAgain();
        else
            (this->*WEIGHTED_STEPS[choose(random)].first)();
        if (desktop.exitStatus)
            restartAfterQuit();
        if (!HasFatalFailure() && (index + 1) % runSettings.checkEvery == 0)
            closeWhatIsOpen();
        if (HasFatalFailure() || HasNonfatalFailure()) {
            history.print("failed");
            return;
        }
    }
    closeWhatIsOpen();
    if (HasFatalFailure() || HasNonfatalFailure())
        history.print("failed at the end");
}

bool Monkey::reaches(const DisplayObject* object) {
    const QRectF box = object->mapRectToScene(object->rect());
    if (box.width() < 1 || box.height() < 1 || !stage().rect().contains(box.center()))
        return false;
    for (const DisplayObject* hit = stage().hitTest(box.center()); hit; hit = hit->displayParent()) {
        if (hit == object)
            return true;
    }
    return false;
}

QList<DisplayObject*> Monkey::tapTargets() {
    settle();
    QList<DisplayObject*> targets;
    for (DisplayObject* object : findAll<DisplayObject>()) {
        const bool wanted = qobject_cast<Button*>(object) || qobject_cast<ItemRenderer*>(object) ||
                            qobject_cast<BookThumbnail*>(object) || object->acceptsText();
        if (wanted && object->isEnabled() && reaches(object))
            targets.append(object);
    }
    return targets;
}

void Monkey::tapControl() {
    const QList<DisplayObject*> targets = tapTargets();
    if (targets.isEmpty())
        return tapAnywhere();
    const DisplayObject* target = pick(targets);
    const auto* button = qobject_cast<const Button*>(target);
    chooseDevice();
    const QPointF point = middleOf(target);
    note(QString("tap %1 %2 \"%3\" at %4 by %5")
             .arg(nameOf(target), button ? styleOf(button) : QString(), button ? button->label().left(30) : QString(),
                  describe(point), deviceName()));
    tap(point);
    advance(uniform(0, 0.4));
}

void Monkey::tapAnywhere() {
    chooseDevice();
    const QPointF point = anyPoint();
    note(QString("tap at %1 by %2").arg(describe(point), deviceName()));
    tap(point);
    advance(uniform(0, 0.4));
}

void Monkey::doubleTapSomewhere() {
    chooseDevice();
    const QPointF point = somePoint();
    note(QString("double tap at %1 by %2").arg(describe(point), deviceName()));
    tap(point);
    advance(0.05);
    tap(point);
    advance(uniform(0, 1));
}

void Monkey::dragSomewhere() {
    chooseDevice();
    const QPointF from = somePoint();
    const QPointF to = chance(0.5) ? anyPoint() : from + QPointF(uniform(-300, 300), uniform(-300, 300));
    const double rest = chance(0.5) ? 0 : uniform(0, 1);
    note(QString("drag from %1 to %2, rest %3, by %4").arg(describe(from), describe(to)).arg(rest).arg(deviceName()));
    drag(from, to, rest);
    advance(uniform(0, 0.5));
}

void Monkey::twoFingers() {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    QWindow* window = Window::current().windowHandle();
    const QPointF center = somePoint();
    const QPointF spread(uniform(20, 150), uniform(-40, 40));
    const double grow = uniform(0.3, 2.5);
    note(QString("two fingers at %1, spread %2 times %3").arg(describe(center), describe(spread)).arg(grow));
    QTest::touchEvent(window, touchScreen).press(0, (center - spread).toPoint()).press(1, (center + spread).toPoint());
    settle();
    for (int step = 1; step <= 5; ++step) {
        const QPointF now = spread * (1 + (grow - 1) * step / 5);
        QTest::touchEvent(window, touchScreen).move(0, (center - now).toPoint()).move(1, (center + now).toPoint());
        advance(0.02);
    }
    const QPointF end = spread * grow;
    QTest::touchEvent(window, touchScreen).release(0, (center - end).toPoint()).release(1, (center + end).toPoint());
    advance(uniform(0, 0.5));
}

void Monkey::turnWheel() {
    const QPointF point = somePoint();
    const int steps = between(-5, 5);
    note(QString("wheel %1 at %2").arg(steps).arg(describe(point)));
    wheel(point, steps);
    advance(uniform(0, 0.3));
}

void Monkey::pressSomeKey() {
    static const Qt::Key KEYS[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left,      Qt::Key_Right,
                                   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Tab,   Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Space,  Qt::Key_Home,   Qt::Key_End};
    if (chance(0.4)) {
        const QString letter(QChar(chance(0.8) ? 'a' + between(0, 25) : '0' + between(0, 9)));
        note("type " + letter);
        type(letter);
    } else {
        const Qt::Key key = KEYS[between(0, int(std::size(KEYS)) - 1)];
        const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
        note(QString("key %1%2").arg(QString(modifiers ? "shift " : ""), QKeySequence(key).toString()));
        pressKey(key, modifiers);
    }
    advance(uniform(0, 0.2));
}

void Monkey::typeSomeText() {
    static const QStringList TEXTS = {"1",
                                      "7",
                                      "12",
                                      "999",
                                      "0",
                                      "-3",
                                      "water",
                                      "uji",
                                      "ë",
                                      "https://example.org",
                                      "a b",
                                      "../x",
                                      "%1 %s",
                                      "<b>&amp;</b>",
                                      QString(300, QChar('w'))};
    const QString text = pick(TEXTS);
    note("type \"" + text.left(30) + '"');
    type(text);
    advance(uniform(0, 0.2));
}

void Monkey::resizeSomehow() {
    // The window keeps a smallest size of its own.
    const QSize smallest = Window::current().minimumSize();
    const QSize size(between(smallest.width(), 1920), between(smallest.height(), 1200));
    note(QString("resize to %1 x %2").arg(size.width()).arg(size.height()));
    resizeTo(size);
}

void Monkey::resizeTo(QSize size) {
    // As the fixture does it, but with the patience of its other waits: a sanitized build that scales two pages anew
    // for the new size can take longer than Qt's own wait.
    Window& window = Window::current();
    window.setDisplayState(Window::DisplayState::Normal);
    settle();
    window.resize(size);
    window.activateWindow();
    waitFor([&] { return window.isActiveWindow() && stage().size() == size; });
    settle();
}

void Monkey::stepClockALittle() {
    const double seconds = uniform(0.01, 0.5);
    note(QString("clock %1 s").arg(seconds));
    advance(seconds);
}

void Monkey::stepClockALot() {
    const double seconds = uniform(2, 60);
    note(QString("clock %1 s").arg(seconds));
    advance(seconds);
}

void Monkey::waitForTheNetwork() {
    const int milliseconds = between(20, 300);
    note(QString("wait %1 ms").arg(milliseconds));
    QTest::qWait(milliseconds);
    advance(0.1);
}

void Monkey::answerFileDialog() {
    if (desktop.fileRequests.size() == answeredFileRequests)
        return pressSomeKey();
    answeredFileRequests = desktop.fileRequests.size();
    static const QStringList ANSWERS = {"", "/photo.jpg", "/notes.pdf", "/missing.jpg"};
    const QString answer = pick(ANSWERS);
    note("the file dialog answers " + (answer.isEmpty() ? QString("cancel") : answer));
    desktop.pick(answer.isEmpty() ? std::nullopt : std::optional(folders.documents + answer));
    advance(0.5);
}

void Monkey::hoverSomewhere() {
    const QPointF point = somePoint();
    note("hover at " + describe(point));
    hover(point);
}

void Monkey::signInAgain() {
    static const QStringList USERS = {"teacher", "pupil", "reader"};
    const QString user = pick(USERS);
    note("sign in as " + user);
    eventsOnForm = 0;
    submit(user, Publisher::passwordOf(user));
    advance(A_WHILE);
}

void Monkey::restartAfterQuit() {
    note(QString("the application quit with %1; start it again").arg(*desktop.exitStatus));
    answeredFileRequests = 0;
    desktop.fileRequests.clear();
    launch();
    waitFor([] { return !Window::current().isCovered() && !tapTargets().isEmpty(); });
    resizeTo({1280, 800});
}

Control* Monkey::popupInFront() {
    settle();
    const QList<DisplayObject*> layers = root().displayChildren();
    for (qsizetype layer = layers.size() - 1; layer > 0; --layer) {
        if (nameOf(layers[layer - 1]) == "Overlay" && layers[layer]->isVisible())
            return qobject_cast<Control*>(layers[layer]);
    }
    return nullptr;
}

Button* Monkey::closerOf(const Control* popup) {
    QList<Button*> buttons = findAll<Button>(popup);
    buttons.removeIf([](const Button* button) { return !button->isEnabled() || !reaches(button); });
    for (const StyleName style : CLOSING_STYLES) {
        const auto found = std::ranges::find(buttons, style, &Button::styleName);
        if (found != buttons.end())
            return *found;
    }
    return nullptr;
}

void Monkey::closeWhatIsOpen() {
    constexpr int MOST_POPUPS = 12;
    for (int attempt = 0; attempt < MOST_POPUPS; ++attempt) {
        history.tick();
        Control* popup = popupInFront();
        // The sign-in form is where a user who has not signed in stays.
        if (!popup || qobject_cast<LoginPopup*>(popup))
            return checkScreenAnswers();
        // The loading indicator goes by itself once the service has answered.
        if (qobject_cast<BookshelfLoadingPopup*>(popup)) {
            note("wait for the list of books");
            const QPointer<Control> waiting = popup;
            waitFor([&] { return !waiting || !waiting->stage(); });
            if (HasFatalFailure())
                return;
            continue;
        }
        Button* closer = closerOf(popup);
        if (!closer) {
            // One that is still growing in, or already fading out, takes no touch; give it the time to finish.
            const QPointer<Control> waited = popup;
            advance(A_WHILE);
            QTest::qWait(100);
            if (!waited || waited != popupInFront())
                continue;
            closer = closerOf(popup);
        }
        if (!closer) {
            ADD_FAILURE() << "nothing closes the popup " << qPrintable(nameOf(popup));
            return;
        }
        note(QString("close %1 by %2 \"%3\"").arg(nameOf(popup), styleOf(closer), closer->label()));
        tap(middleOf(closer));
        advance(A_WHILE);
        if (desktop.exitStatus)
            restartAfterQuit();
    }
    const Control* left = popupInFront();
    ADD_FAILURE() << "popups are still open after " << MOST_POPUPS
                  << " closes; in front: " << qPrintable(left ? nameOf(left) : QString("none"));
}

void Monkey::checkScreenAnswers() {
    // A book that is opening shows no control for a moment.
    waitFor([] { return !tapTargets().isEmpty(); });
    EXPECT_FALSE(screenshot().isNull());
}

TEST_F(Monkey, RandomInputLeavesNothingStuck) {
    const Watchdog watchdog;
    run();
}

} // namespace
} // namespace tavelo::test

int main(int argc, char* argv[]) {
    using tavelo::test::runSettings;
    testing::InitGoogleTest(&argc, argv);
    std::vector<char*> rest;
    for (int argument = 0; argument < argc; ++argument) {
        const std::string_view name = argv[argument];
        const bool valued = argument + 1 < argc;
        if (name == "--seed" && valued)
            runSettings.seed = std::stoul(argv[++argument]);
        else if (name == "--events" && valued)
            runSettings.events = std::stoll(argv[++argument]);
        else if (name == "--check-every" && valued)
            runSettings.checkEvery = std::max(1LL, std::stoll(argv[++argument]));
        else if (name == "--trace")
            runSettings.trace = true;
        else
            rest.push_back(argv[argument]);
    }
    int restCount = int(rest.size());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(restCount, rest.data());

#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps its own handlers, which print more than ours could.
    __sanitizer_set_death_callback([] { tavelo::test::history.print("a sanitizer stopped the run"); });
#else
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, tavelo::test::printHistoryOnCrash);
#endif
    std::fprintf(stderr, "seed %u, %lld events\n", runSettings.seed, static_cast<long long>(runSettings.events));
    return RUN_ALL_TESTS();
}
