// Plays the sound of an audio mark: a scrambled MP3, read whole and unscrambled in memory, never written out in the
// clear. The sound stays in memory for the next showing of the same mark, for as long as its file is unchanged.
// It raises `Event::COMPLETE` at the end of the sound, and `MediaPlayer::FAILED` when a sound cannot be had.
#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/media/MediaPlayer.h"

#include <QDateTime>

#include <optional>

namespace tavelo {

class AudioPlayer : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// Larger files are not read: no mark's sound comes near it.
    static constexpr qint64 MAX_SOUND_BYTES = 512 << 20;

    AudioPlayer();

    /// Plays the sound of `file` from its start. Nothing plays where there is no file, or it cannot be read or
    /// played, and the trace says why.
    void loadSound(const std::optional<QString>& file);

    void play();
    void pause();
    void stop();
    /// A share of the sound's length; it keeps the sound paused when it was.
    void seek(double fraction);
    /// From 0 to 1. It holds for every later sound.
    void setVolume(double volume);
    double volume() const { return _player.volume(); }

    bool isPlaying() const { return _playing; }
    /// The played share of the sound.
    double progress() const;
    /// In whole seconds.
    int currentTime() const { return int(_player.position()); }
    int totalTime() const { return int(_player.duration()); }
    /// See `MediaEngine::audioOutput`.
    QString audioOutput() const { return _player.audioOutput(); }
    /// How many times a file has been read, since the sound is kept.
    int reads() const { return _reads; }

private:
    /// What tells a file from the one that replaced it under the same name.
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        quint64 node = 0;

        bool operator==(const Stamp&) const = default;
        static Stamp of(const QString& file);
    };

    void start(const QByteArray& sound);
    void forget();
    void onEnded();
    void failLater(int request);
    void onFailed();

    MediaPlayer _player;
    QString _location;
    Stamp _stamp;
    QByteArray _sound;
    bool _playing = false;
    int _request = 0;
    int _reads = 0;
};

} // namespace tavelo
