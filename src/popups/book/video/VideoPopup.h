// Plays the video of a video mark between a header with the caption and the control bar of the audio popup. The
// volume bar hangs below the popup's bottom edge; maximized, when that edge is the screen's, it stands over the
// picture above the volume button.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"
#include "popups/book/PopupHeader.h"

#include <QJsonObject>

namespace tavelo {

class MediaControlBar;
class TaveloEvent;
class VideoNativeStageView;
class VideoVolumeBar;

class VideoPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    VideoPopup();
    ~VideoPopup() override;

    /// The size that the popup returns to from maximized.
    void setInitialSize(qreal width, qreal height);
    void setSize(qreal width, qreal height);
    void setTitle(const QString& text);
    /// Takes the mark's `caption` and `resourceContent`, and plays the video.
    void setData(const QJsonObject& actions);

    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing);
    bool isMaximized() const { return _maximized; }

    VideoNativeStageView& player() const { return *_videoView; }
    /// Where the picture is shown.
    LayoutGroup* videoArea() const { return _videoArea; }
    VideoVolumeBar* volumeBar() const { return _volumeBar; }

private:
    void onAdded();
    void onProgress(const TaveloEvent& event);
    void onSeek(const TaveloEvent& event);
    void onComplete();
    void toggleMaximized();
    void fitStage();
    void placeVolumeBar(QSizeF size);
    void close();

    LayoutGroup* _background;
    PopupHeader _header;
    MediaControlBar* _controls;
    LayoutGroup* _videoArea;
    VideoVolumeBar* _volumeBar;
    VideoNativeStageView* _videoView;
    QSizeF _initialSize;
    bool _isPlaying = false;
    bool _maximized = false;
};

} // namespace tavelo
