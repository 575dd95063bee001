/*
 * Makes a new engine for each movie and owns it until the next load or unload. The engine's
 * reports come back through the listener methods, where a loaded movie becomes an event and the
 * rest goes to the trace.
 */
#include "platform/media/QuizPlayer.h"

#include "platform/system/Module.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "platform/system/Window.h"

namespace tavelo {

QuizPlayer::QuizPlayer(QObject* parent) : QObject(parent) {}

QuizPlayer::~QuizPlayer() = default;

bool QuizPlayer::load(QByteArray movie) {
    // The old movie goes first, so a load that fails leaves nothing showing.
    unload();
    auto* create = Module::find<CreateQuizEngine>(MODULE_NAME, "tavelo_create_quiz_engine");
    if (!create)
        return false;
    const QuizEngine::Setup setup{
        .window = &Window::current(),
        .playerFolder = Runtime::current().folders().application + '/' + PLAYER_FOLDER,
        .movie = std::move(movie),
    };
    // The module gives null where the web engine cannot start, and isLoaded then gives false.
    _engine.reset(create(&setup, this));
    return isLoaded();
}

void QuizPlayer::unload() {
    _engine.reset();
}

void QuizPlayer::setGeometry(const QRect& box) {
    if (_engine)
        _engine->setGeometry(box);
}

void QuizPlayer::raise() {
    if (_engine)
        _engine->raise();
}

qint64 QuizPlayer::processId() const {
    return _engine ? _engine->processId() : 0;
}

void QuizPlayer::quizLoaded() {
    dispatchEvent(Event(Event::COMPLETE));
}

void QuizPlayer::quizFailed(const QString& reason) {
    qCWarning(trace).noquote() << "Quiz:" << reason;
}

void QuizPlayer::traceMessage(const QString& message) {
    qCDebug(trace).noquote() << "Quiz:" << message;
}

} // namespace tavelo
