/*
 * Passes playback calls on to an engine that the first load makes, and turns the engine's reports
 * into events. Until there is an engine, position and duration are 0, play and pause do nothing,
 * and a volume is kept for later. Each load or unload advances _loads, which ties a delayed
 * failure to its own load.
 */
#include "platform/media/MediaPlayer.h"

#include "platform/system/Module.h"
#include "platform/system/Trace.h"

namespace tavelo {
namespace {

QString& audioOutputs() {
    // PulseAudio serves most desktops, PipeWire's included; ALSA the rest.
    static QString outputs = "pulse,alsa";
    return outputs;
}

} // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setAudioOutputs(const QString& outputs) {
    // Read when a player makes its engine, so an engine that already runs keeps its outputs.
    audioOutputs() = outputs;
}

bool MediaPlayer::ensureEngine() {
    if (_engine)
        return true;
    if (!_engineFailed) {
        if (auto* create = Module::find<CreateMediaEngine>(MODULE_NAME, "tavelo_create_media_engine")) {
            const MediaEngine::Options options{audioOutputs()};
            _engine.reset(create(this, &options));
        }
        // Where the module cannot start once, it will not the next time either.
        _engineFailed = !_engine;
        // setVolume may have been called before there was an engine to take the value.
        if (_engine)
            _engine->setVolume(_volume);
    }
    if (!_engine)
        mediaFailed("There is no media engine");
    return bool(_engine);
}

void MediaPlayer::load(QByteArray bytes, Format format, double startSeconds) {
    // Counted before ensureEngine, since a failure told while the engine is being made must carry
    // the number of this load.
    ++_loads;
    _loaded = false;
    _ended = false;
    if (ensureEngine())
        _engine->loadBytes(std::make_shared<const QByteArray>(std::move(bytes)), format, startSeconds);
}

void MediaPlayer::load(const QString& path, Format format, double startSeconds) {
    ++_loads;
    _loaded = false;
    _ended = false;
    if (ensureEngine())
        _engine->loadFile(path, format, startSeconds);
}

void MediaPlayer::unload() {
    ++_loads;
    _loaded = false;
    _ended = false;
    if (_engine)
        _engine->unload();
}

void MediaPlayer::play() {
    if (_engine)
        _engine->setPaused(false);
}

void MediaPlayer::pause() {
    if (_engine)
        _engine->setPaused(true);
}

void MediaPlayer::seek(double seconds) {
    // Lets ENDED be raised again if the media reaches its end once more after the seek.
    _ended = false;
    if (_engine)
        _engine->seek(seconds);
}

void MediaPlayer::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_engine)
        _engine->setVolume(_volume);
}

double MediaPlayer::position() const {
    // A known duration caps the position: 10.2 of 10 seconds gives 10, while with a duration of 0
    // it stays 10.2.
    return _engine ? std::min(_engine->position(), duration() > 0 ? duration() : qInf()) : 0;
}

double MediaPlayer::duration() const {
    return _engine ? _engine->duration() : 0;
}

bool MediaPlayer::isPlaying() const {
    // Only the engine's own report sets _loaded, so _engine is not null where it is used here.
    return _loaded && !_engine->isPaused() && !_engine->hasEnded();
}

bool MediaPlayer::hasEnded() const {
    return _engine && _engine->hasEnded();
}

QString MediaPlayer::audioOutput() const {
    return _engine ? _engine->audioOutput() : QString();
}

bool MediaPlayer::renderFrame(QImage& target) const {
    return _engine && _engine->renderFrame(target);
}

void MediaPlayer::mediaLoaded() {
    _loaded = true;
    dispatchEvent(Event(LOADED));
}

void MediaPlayer::mediaChanged() {
    dispatchEvent(Event(CHANGED));
    // Reports can repeat while the media waits at its end; comparing with the last state raises
    // ENDED once per arrival.
    if (hasEnded() != _ended) {
        _ended = hasEnded();
        if (_ended)
            dispatchEvent(Event(ENDED));
    }
}

void MediaPlayer::mediaFailed(const QString& reason) {
    _loaded = false;
    qCWarning(trace).noquote() << "Media:" << reason;
    // A failure can be told from within a load, whose caller is not done yet.
    QMetaObject::invokeMethod(
        this,
        [this, load = _loads] {
            // If load 3 fails and load 4 begins before this runs, 3 no longer matches and no
            // FAILED is raised for it.
            if (load == _loads)
                dispatchEvent(Event(FAILED));
        },
        Qt::QueuedConnection);
}

void MediaPlayer::frameReady() {
    dispatchEvent(Event(FRAME));
}

void MediaPlayer::traceMessage(const QString& message) {
    qCDebug(trace).noquote() << message;
}

} // namespace tavelo
