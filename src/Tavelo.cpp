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

Tavelo::Tavelo(const Environment& environment)
    : _runtime(environment.folders, environment.desktop), _window(environment.window) {
    Global::settings = environment.settings;
    Encrypt::ENCRYPTION_KEY = environment.settings.encryptionKey;
    HttpRequest::SILENCE_LIMIT = environment.settings.requestSilence;
    HttpRequest::DEADLINE = environment.settings.requestDeadline;

    // The root comes first: its assets then decode while the window opens.
    _root = _window.stage().add<MainView>();
    QObject::connect(&_window, &Window::closed, &_runtime, &Runtime::exit);
    QObject::connect(&_window, &Window::displayStateChanged, _root,
                     [this] { _root->dispatchEvent(TaveloEvent(TaveloEvent::FULLSCREEN_MODE_CHANGED)); });

    const QSize screenSize = _window.screen()->availableSize() - WINDOW_FRAME_ALLOWANCE;
    _window.setMinimumSize(MINIMUM_WINDOW_SIZE.boundedTo(screenSize));
    _window.resize(WINDOW_SIZE.boundedTo(screenSize));
    _window.setCover(QImage(LAUNCH_IMAGE));
    if (environment.underDebugger)
        _window.showStatistics();
    _window.setDisplayState(environment.underDebugger ? Window::DisplayState::Normal
                                                      : Window::DisplayState::FullScreenInteractive);
}

} // namespace tavelo
