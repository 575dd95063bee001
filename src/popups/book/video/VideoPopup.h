// Plays the video of a video mark between a header with the caption and the control bar of the audio popup. The
// volume bar hangs below the popup's bottom edge; maximized, when that edge is the screen's, it stands over the
// picture above the volume button.
#pragma once

#include "popups/book/MediaPopup.h"

#include <QJsonObject>

namespace tavelo {

class TaveloEvent;
class VideoNativeStageView;

class VideoPopup : public MediaPopup {
    Q_OBJECT

public:
    VideoPopup();
    ~VideoPopup() override;

    /// Takes the mark's `caption` and `resourceContent`, and plays the video.
    void setData(const QJsonObject& actions);

    VideoNativeStageView& player() const { return *_videoView; }
    /// Where the picture is shown.
    LayoutGroup* videoArea() const { return pictureArea(); }

private:
    void placeVolumeBar(QSizeF size) override;
    void play() override;
    void pause() override;
    void seek(double fraction) override;
    void setVolume(double volume) override;
    void stop() override;
    void onShown() override;
    void onProgress(const TaveloEvent& event);
    void onComplete();
    void toggleMaximized();
    void fitStage();

    VideoNativeStageView* _videoView;
    bool _maximized = false;
};

} // namespace tavelo
