// Plays the video of a mark. It writes the clear copy of the scrambled file to "tmp.flv" in the storage folder, which
// only the user can read, plays that, and deletes it again when the video is disposed of. The pictures are shown by a
// surface that it lays over the display object that it is given. Besides what every player raises, it raises
// `MediaPlayer::FAILED` for a video that cannot be had or played.
#pragma once

#include "platform/media/MediaPlayer.h"
#include "popups/book/video/IVideoPlayer.h"

namespace tavelo {

class DisplayObject;
class VideoSurface;

class VideoNativeStageView : public QObject, public IVideoPlayer {
    Q_OBJECT

public:
    static constexpr auto CLEAR_COPY_NAME = "tmp.flv";
    static constexpr qint64 MAX_VIDEO_BYTES = qint64(4) << 30;

    /// The pictures fill `screen`.
    explicit VideoNativeStageView(DisplayObject* screen);

    /// Where the clear copy lies.
    static QString clearCopy();

    void loadVideo(const std::optional<QString>& file) override;
    void disposeVideo() override;
    void play() override;
    void pause() override;
    void seek(double fraction) override;
    void setVolume(double volume) override;

    double currentTime() const { return _player.position(); }
    double totalTime() const { return _player.duration(); }
    VideoSurface* surface() const { return _surface; }

private:
    void reportProgress(double currentTime);
    void onEnded();

    MediaPlayer _player;
    VideoSurface* _surface;
    int _request = 0;
    bool _disposed = true;
};

} // namespace tavelo
