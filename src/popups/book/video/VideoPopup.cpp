/*
 * Connects the video view with the controls of `MediaPopup`. The overrides pass play, pause, seek,
 * volume and stop on to the view, and the view's events come back as times, progress and the
 * playing state. `_maximized` decides between two sizes, which `fitStage` applies after a toggle
 * and when the stage is resized.
 */
#include "popups/book/video/VideoPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/MediaReference.h"
#include "platform/display/Stage.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/video/VideoNativeStageView.h"
#include "popups/book/video/VideoVolumeBar.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {
/// From the popup's right edge to the volume button's left one.
constexpr qreal VOLUME_BUTTON_OFFSET = 260 * TaveloTheme::scale;
constexpr qreal VOLUME_BAR_HEIGHT = 260 * TaveloTheme::scale;
constexpr qreal CONTROL_BAR_HEIGHT = 130 * TaveloTheme::scale;
} // namespace

// `pictureArea()` comes from the base class, which is fully constructed before this member is
// initialized.
VideoPopup::VideoPopup() : MediaPopup(Frame::Picture, "Video"), _videoView(make<VideoNativeStageView>(pictureArea())) {
    auto* maximize = header().addButton<Button>(TaveloTheme::POPUP_BUTTON_MAXIMIZE);
    maximize->addEventListener(Event::TRIGGERED, this, &VideoPopup::toggleMaximized);
    _videoView->addEventListener(TaveloEvent::UPDATE_MEDIA_PROGRESS, this, &VideoPopup::onProgress);
    _videoView->addEventListener(Event::COMPLETE, this, &VideoPopup::onComplete);
    _videoView->addEventListener(MediaPlayer::FAILED, this, [this] { setIsPlaying(false); });
}

VideoPopup::~VideoPopup() = default;

void VideoPopup::placeVolumeBar(QSizeF size) {
    // Below the popup, unless that would be off the screen: then over the picture, just above the volume button.
    // The popup is centred on the stage.
    const bool fitsBelow = !stage() || (stage()->height() + size.height()) / 2 + VOLUME_BAR_HEIGHT <= stage()->height();
    const qreal top = fitsBelow ? size.height() : size.height() - CONTROL_BAR_HEIGHT - VOLUME_BAR_HEIGHT;
    volumeBar()->setPos(size.width() - VOLUME_BUTTON_OFFSET, top);
}

void VideoPopup::setData(const QJsonObject& actions) {
    setTitle(actions.value("caption").toString());
    // A missing key reads as an empty string. The view is asked to load before the state is set to
    // playing, and a failure reported later sets it back.
    _videoView->loadVideo(resolveMediaReference(actions.value("resourceContent").toString()));
    setIsPlaying(true);
}

void VideoPopup::onShown() {
    _maximized = false;
    // The stage outlives every popup.
    stage()->addEventListener(Event::RESIZE, this, &VideoPopup::fitStage);
}

void VideoPopup::onProgress(const TaveloEvent& event) {
    const auto& [currentTime, totalTime] = event.object<MediaProgressPayload>();
    controls()->setTimes(currentTime, totalTime);
    // The total is 0 while no duration is known, and the check avoids dividing by it. At 30 of 120
    // seconds the progress is 0.25.
    controls()->setProgress(totalTime > 0 ? currentTime / totalTime : 0);
}

void VideoPopup::play() {
    _videoView->play();
}

void VideoPopup::pause() {
    _videoView->pause();
}

void VideoPopup::seek(double fraction) {
    _videoView->seek(fraction);
}

void VideoPopup::setVolume(double volume) {
    _videoView->setVolume(volume);
}

void VideoPopup::stop() {
    // Stopping also deletes the clear copy, so playing again takes a new `loadVideo`.
    _videoView->disposeVideo();
}

void VideoPopup::onComplete() {
    setIsPlaying(false);
    _videoView->seek(0);
}

void VideoPopup::toggleMaximized() {
    _maximized = !_maximized;
    fitStage();
}

void VideoPopup::fitStage() {
    // A resize of the stage may arrive while the popup is not on it.
    if (!stage())
        return;
    const QSizeF size = _maximized ? stage()->size() : initialSize();
    setSize(size.width(), size.height());
}

} // namespace tavelo
