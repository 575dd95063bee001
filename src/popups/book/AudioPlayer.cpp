#include "popups/book/AudioPlayer.h"

#include "filesystem/Encrypt.h"
#include "platform/system/Background.h"
#include "platform/system/Trace.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace tavelo {

AudioPlayer::Stamp AudioPlayer::Stamp::of(const QString& file) {
    struct stat status {};
    const QFileInfo info(file);
    const quint64 node = ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
    return {info.exists() ? info.size() : -1, info.lastModified(), node};
}

AudioPlayer::AudioPlayer() {
    _player.addEventListener(MediaPlayer::ENDED, this, &AudioPlayer::onEnded);
    _player.addEventListener(MediaPlayer::FAILED, this, &AudioPlayer::onFailed);
}

void AudioPlayer::loadSound(const std::optional<QString>& file) {
    _playing = false;
    const int request = ++_request;
    if (!file) {
        qCWarning(trace) << "The sound names no file that may be played";
        forget();
        failLater(request);
        return;
    }
    // A download may have put another sound under the same name since.
    const Stamp stamp = Stamp::of(*file);
    if (*file == _location && stamp == _stamp && !_sound.isEmpty()) {
        start(_sound);
        return;
    }
    forget();
    ++_reads;
    runInBackground(
        this, [file = *file] { return Encrypt::readEncryptedFile(file, MAX_SOUND_BYTES); },
        [this, request, file = *file, stamp](const Result<QByteArray>& sound) {
            if (request != _request)
                return;
            if (!sound) {
                qCWarning(trace).noquote() << "Cannot read the sound -" << sound.error().message;
                onFailed();
                return;
            }
            _location = file;
            _stamp = stamp;
            _sound = *sound;
            start(_sound);
        });
}

void AudioPlayer::start(const QByteArray& sound) {
    _player.load(sound, MediaPlayer::Format::Mp3);
    _playing = true;
}

void AudioPlayer::forget() {
    // What played before must not go on while the next sound is read, nor stand in for one that fails.
    _player.unload();
    _location.clear();
    _stamp = {};
    _sound.clear();
}

void AudioPlayer::play() {
    if (_player.hasEnded())
        _player.seek(0);
    _player.play();
    _playing = true;
}

void AudioPlayer::pause() {
    _player.pause();
    _playing = false;
}

void AudioPlayer::stop() {
    ++_request;
    _player.unload();
    _playing = false;
}

void AudioPlayer::seek(double fraction) {
    _player.seek(_player.duration() * fraction);
    if (!_playing)
        _player.pause();
}

void AudioPlayer::setVolume(double volume) {
    _player.setVolume(volume);
}

double AudioPlayer::progress() const {
    return _player.duration() > 0 ? _player.position() / _player.duration() : 0;
}

void AudioPlayer::onEnded() {
    _playing = false;
    dispatchEvent(Event(Event::COMPLETE));
}

void AudioPlayer::failLater(int request) {
    // After the caller, who has just started the sound, is done.
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            if (request == _request)
                onFailed();
        },
        Qt::QueuedConnection);
}

void AudioPlayer::onFailed() {
    _playing = false;
    // A sound that cannot be played is read again next time: its file may have been mended.
    _location.clear();
    _sound.clear();
    dispatchEvent(Event(MediaPlayer::FAILED));
}

} // namespace tavelo
