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

VideoPopup::VideoPopup()
    : _background(add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill())), _header(*this),
      _controls(add<MediaControlBar>(Anchors{.left = 0, .right = 0, .bottom = 0})),
      _videoArea(add<LayoutGroup>(
          StyleName{}, Anchors{.top = nextTo(_header.band()), .left = 0, .right = 0, .bottom = nextTo(_controls)})),
      _volumeBar(add<VideoVolumeBar>()), _videoView(make<VideoNativeStageView>(_videoArea)) {
    setAnchors(Anchors::center());
    _header.title()->setText("Video");
    auto* maximize = _header.addButton<Button>(TaveloTheme::POPUP_BUTTON_MAXIMIZE);
    _volumeBar->setVisible(false);

    _header.closeButton()->addEventListener(Event::TRIGGERED, this, &VideoPopup::close);
    maximize->addEventListener(Event::TRIGGERED, this, &VideoPopup::toggleMaximized);
    _controls->addEventListener(MediaControlBar::PLAY, this, [this] {
        _videoView->play();
        setIsPlaying(true);
    });
    _controls->addEventListener(MediaControlBar::PAUSE, this, [this] {
        _videoView->pause();
        setIsPlaying(false);
    });
    _controls->addEventListener(MediaControlBar::VOLUME, this,
                                [this] { _volumeBar->setVisible(!_volumeBar->isVisible()); });
    _controls->addEventListener(MediaControlBar::SEEK, this, &VideoPopup::onSeek);
    _volumeBar->addEventListener(TaveloEvent::UPDATE_MEDIA_VOLUME, this, [this](const TaveloEvent& event) {
        _videoView->setVolume(event.object<MediaVolumePayload>().volume);
    });
    _videoView->addEventListener(TaveloEvent::UPDATE_MEDIA_PROGRESS, this, &VideoPopup::onProgress);
    _videoView->addEventListener(Event::COMPLETE, this, &VideoPopup::onComplete);
    _videoView->addEventListener(MediaPlayer::FAILED, this, [this] { setIsPlaying(false); });

    addEventListener(Event::ADDED_TO_STAGE, this, &VideoPopup::onAdded);
}

VideoPopup::~VideoPopup() = default;

void VideoPopup::setInitialSize(qreal width, qreal height) {
    _initialSize = {width, height};
    setSize(width, height);
}

void VideoPopup::setSize(qreal width, qreal height) {
    BaseAnimatedPopup::setSize(width, height);
    placeVolumeBar({width, height});
}

void VideoPopup::placeVolumeBar(QSizeF size) {
    // Below the popup, unless that would be off the screen: then over the picture, just above the volume button.
    // The popup is centred on the stage.
    const bool fitsBelow = !stage() || (stage()->height() + size.height()) / 2 + VOLUME_BAR_HEIGHT <= stage()->height();
    const qreal top = fitsBelow ? size.height() : size.height() - CONTROL_BAR_HEIGHT - VOLUME_BAR_HEIGHT;
    _volumeBar->setPos(size.width() - VOLUME_BUTTON_OFFSET, top);
}

void VideoPopup::setTitle(const QString& text) {
    _header.title()->setText(text);
}

void VideoPopup::setData(const QJsonObject& actions) {
    setTitle(actions.value("caption").toString());
    _videoView->loadVideo(resolveMediaReference(actions.value("resourceContent").toString()));
    setIsPlaying(true);
}

void VideoPopup::setIsPlaying(bool playing) {
    _isPlaying = playing;
    _controls->setPlaying(playing);
}

void VideoPopup::onAdded() {
    _maximized = false;
    if (!_initialSize.isEmpty())
        BaseAnimatedPopup::setSize(_initialSize.width(), _initialSize.height());
    _volumeBar->setVisible(false);
    _controls->setTimes(0, 0);
    _controls->setProgress(0);
    // The stage outlives every popup.
    stage()->addEventListener(Event::RESIZE, this, &VideoPopup::fitStage);
    placeVolumeBar(_initialSize);
}

void VideoPopup::onProgress(const TaveloEvent& event) {
    const auto& [currentTime, totalTime] = event.object<MediaProgressPayload>();
    _controls->setTimes(currentTime, totalTime);
    _controls->setProgress(totalTime > 0 ? currentTime / totalTime : 0);
}

void VideoPopup::onSeek(const TaveloEvent& event) {
    _videoView->seek(event.object<SeekPayload>().fraction);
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
    if (!stage())
        return;
    const QSizeF size = _maximized ? stage()->size() : _initialSize;
    BaseAnimatedPopup::setSize(size.width(), size.height());
    placeVolumeBar(size);
}

void VideoPopup::close() {
    _videoView->disposeVideo();
    removeFromParentWithAnimation();
}

} // namespace tavelo
