/*
 * The instance lock decides first whether anything else is built; only its holder gets a Running,
 * which keeps the runtime, the window and the root view together. Running hands the settings to
 * their global places before it makes the root view, whose code may read them from then on.
 */
#include "Tavelo.h"

#include "MainView.h"
#include "events/TaveloEvent.h"
#include "filesystem/Encrypt.h"
#include "platform/system/Http.h"
#include "utils/Global.h"

#include <QScreen>

namespace tavelo {
namespace {

constexpr auto LAUNCH_IMAGE = ":/art/launch_image.jpg";
/// The least that the tool column and the bottom bar fit into.
constexpr QSize MINIMUM_WINDOW_SIZE(800, 630);
constexpr QSize WINDOW_SIZE(1280, 800);
constexpr QSize WINDOW_FRAME_ALLOWANCE(20, 60);

} // namespace

struct Tavelo::Running {
    explicit Running(const Environment& environment);

    // Members are built in this order and destroyed in reverse, so the window goes before the
    // runtime.
    Runtime runtime;
    Window window;
    MainView* root;
};

Tavelo::Tavelo(const Environment& environment) : _lock(environment.folders) {
    if (!_lock.isHeld()) {
        // Nothing of the folders is touched: the other copy may be in the middle of changing them.
        _lock.callHolder();
        environment.desktop.quit(EXIT_SUCCESS);
        // _running stays null here, which is how isRunning() tells that this copy gave way.
        return;
    }
    _running = std::make_unique<Running>(environment);
    QObject::connect(&_lock, &InstanceLock::called, &_running->window, &Window::bringToFront);
}

Tavelo::~Tavelo() = default;

MainView& Tavelo::root() {
    // Builds without assertions skip this check, so callers must first know that isRunning()
    // holds.
    Q_ASSERT(_running);
    return *_running->root;
}

Tavelo::Running::Running(const Environment& environment)
    : runtime(environment.folders, environment.desktop), window(environment.window) {
    Global::settings = environment.settings;
    Encrypt::ENCRYPTION_KEY = environment.settings.encryptionKey;
    HttpRequest::SILENCE_LIMIT = environment.settings.requestSilence;
    HttpRequest::DEADLINE = environment.settings.requestDeadline;

    // The root comes first: its assets then decode while the window opens.
    root = window.stage().add<MainView>();
    QObject::connect(&window, &Window::closeRequested, &runtime, &Runtime::requestExit);
    // The root passes the change on as its own event, which the reading screen listens for once it
    // exists.
    QObject::connect(&window, &Window::displayStateChanged, root,
                     [this] { root->dispatchEvent(TaveloEvent(TaveloEvent::FULLSCREEN_MODE_CHANGED)); });

    // On an available 1024 by 768 this leaves 1004 by 708: the minimum stays 800 by 630, and the
    // window opens at 1004 by 708. On 800 by 600 both shrink to 780 by 540.
    const QSize screenSize = window.screen()->availableSize() - WINDOW_FRAME_ALLOWANCE;
    window.setMinimumSize(MINIMUM_WINDOW_SIZE.boundedTo(screenSize));
    window.resize(WINDOW_SIZE.boundedTo(screenSize));
    window.setCover(QImage(LAUNCH_IMAGE));
    if (environment.underDebugger)
        window.showStatistics();
    window.setDisplayState(environment.underDebugger ? Window::DisplayState::Normal
                                                     : Window::DisplayState::FullScreenInteractive);
}

} // namespace tavelo
