// What the media module offers: one sound or video at a time, from bytes in memory or from a file. Only
// `MediaPlayer` talks to it; the module, which holds the large decoding libraries, makes it at the first play.
//
// The header has no code of its own, so that the module needs nothing of the program but Qt.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace tavelo {

class MediaEngine {
public:
    /// Nothing else is ever opened: a file that names other files or addresses plays nothing.
    enum class Format { Mp3, Flv };

    struct Options {
        /// The sound outputs to try, in order; without one of them the engine plays on without a sound.
        QString audioOutputs;
    };

    /// Called on the thread that made the engine. A failure may be told from within a load, and from within the
    /// function that makes the engine.
    class Listener {
    public:
        virtual void mediaLoaded() = 0;
        /// The position, the duration, the end or the pause changed.
        virtual void mediaChanged() = 0;
        virtual void mediaFailed(const QString& reason) = 0;
        /// A new picture can be had from `renderFrame`.
        virtual void frameReady() = 0;
        virtual void traceMessage(const QString& message) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~MediaEngine() = default;

    /// Replaces what was loaded, and plays from `startSeconds`. The bytes stay shared until the next load.
    virtual void loadBytes(std::shared_ptr<const QByteArray> bytes, Format format, double startSeconds) = 0;
    virtual void loadFile(const QString& path, Format format, double startSeconds) = 0;
    /// Stops and forgets what was loaded. Never waits for the file, however broken it is.
    virtual void unload() = 0;

    virtual void setPaused(bool paused) = 0;
    /// Kept within the media.
    virtual void seek(double seconds) = 0;
    /// From 0 to 1, as a share of the full amplitude.
    virtual void setVolume(double volume) = 0;

    virtual double position() const = 0;
    /// 0 until it is known.
    virtual double duration() const = 0;
    virtual bool isPaused() const = 0;
    /// The media has played to its end, and waits there.
    virtual bool hasEnded() const = 0;
    /// The sound output that plays, such as "pulse", or "null" where none of those asked for could be opened. Empty
    /// while none is open.
    virtual QString audioOutput() const = 0;

    /// Draws the current picture, stretched over `target`, which is a Format_RGB32 image whose bits and lines are
    /// 64-byte aligned. Gives false when there is no picture.
    virtual bool renderFrame(QImage& target) = 0;
};

/// The function that the module offers, under the name "tavelo_create_media_engine". It gives null, and tells the
/// listener why, where the engine cannot start.
using CreateMediaEngine = MediaEngine*(MediaEngine::Listener* listener, const MediaEngine::Options* options);

} // namespace tavelo
