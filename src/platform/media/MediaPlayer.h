// Plays one sound or video, MP3 or FLV, from bytes in memory or from a file. The engine behind it lives in a module
// that is loaded at the first load, so a reader that plays nothing never pays for it. Where the module cannot be had,
// the trace says why, every load fails, and nothing plays.
#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/media/MediaEngine.h"

#include <QObject>

namespace tavelo {

class MediaPlayer : public QObject, public EventDispatcher, private MediaEngine::Listener {
    Q_OBJECT

public:
    using Format = MediaEngine::Format;

    /// The duration is known, and the media plays.
    static constexpr EventType LOADED = "mediaLoaded";
    /// The position, the duration or the pause changed.
    static constexpr EventType CHANGED = "mediaChanged";
    /// Played to the end, where it waits.
    static constexpr EventType ENDED = "mediaEnded";
    /// The load came to nothing: nothing plays until the next one.
    static constexpr EventType FAILED = "mediaFailed";
    /// A new picture of the video can be had from `renderFrame`.
    static constexpr EventType FRAME = "mediaFrame";

    static constexpr auto MODULE_NAME = "tavelo_mpv";

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    /// The sound outputs that players made from now on try, in order, such as "pulse,alsa". Without any of them
    /// they play without a sound.
    static void setAudioOutputs(const QString& outputs);

    /// Each replaces what was loaded, and plays from `startSeconds`.
    void load(QByteArray bytes, Format format, double startSeconds = 0);
    void load(const QString& path, Format format, double startSeconds = 0);
    /// Stops, and lets go of the media.
    void unload();

    void play();
    void pause();
    /// Limited to the media.
    void seek(double seconds);
    /// From 0 to 1. It holds for every later load.
    void setVolume(double volume);
    double volume() const { return _volume; }

    double position() const;
    /// 0 until it is known.
    double duration() const;
    bool isPlaying() const;
    bool hasEnded() const;
    /// See `MediaEngine::audioOutput`.
    QString audioOutput() const;

    /// See `MediaEngine::renderFrame`.
    bool renderFrame(QImage& target) const;

private:
    bool ensureEngine();

    void mediaLoaded() override;
    void mediaChanged() override;
    void mediaFailed(const QString& reason) override;
    void frameReady() override;
    void traceMessage(const QString& message) override;

    std::unique_ptr<MediaEngine> _engine;
    bool _engineFailed = false;
    /// Tells a failure of the current load from one of an earlier load.
    int _loads = 0;
    bool _loaded = false;
    bool _ended = false;
    double _volume = 1;
};

} // namespace tavelo
