/*
 * Turns what the user does on the control bar and the volume bar into calls of the virtual
 * operations that a derived popup implements. Play and pause first drive the player and then
 * switch the buttons, while a seek or a volume is passed on unchanged. Joining the stage restores
 * the initial size and resets the bars before onShown() runs; closing stops the player before the
 * popup leaves.
 */
#include "popups/book/MediaPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/video/VideoVolumeBar.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

// Members initialise in the order the class declares them, so the background is added first and
// the volume bar last. The picture area anchors to the header and the control bar, which must both
// exist before it.
MediaPopup::MediaPopup(Frame frame, const QString& title)
    : _background(frame == Frame::Picture ? add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill()) : nullptr),
      _header(*this), _controls(add<MediaControlBar>(Anchors{.left = 0, .right = 0, .bottom = 0})),
      _pictureArea(frame == Frame::Picture
                       ? add<LayoutGroup>(
                             StyleName{},
                             Anchors{.top = nextTo(_header.band()), .left = 0, .right = 0, .bottom = nextTo(_controls)})
                       : nullptr),
      _volumeBar(add<VideoVolumeBar>()) {
    setAnchors(Anchors::center());
    _header.title()->setText(title);
    _volumeBar->setVisible(false);

    _header.closeButton()->addEventListener(Event::TRIGGERED, this, &MediaPopup::close);
    _controls->addEventListener(MediaControlBar::PLAY, this, [this] {
        play();
        setIsPlaying(true);
    });
    _controls->addEventListener(MediaControlBar::PAUSE, this, [this] {
        pause();
        setIsPlaying(false);
    });
    _controls->addEventListener(MediaControlBar::VOLUME, this,
                                [this] { _volumeBar->setVisible(!_volumeBar->isVisible()); });
    _controls->addEventListener(MediaControlBar::SEEK, this,
                                [this](const TaveloEvent& event) { seek(event.object<SeekPayload>().fraction); });
    _volumeBar->addEventListener(TaveloEvent::UPDATE_MEDIA_VOLUME, this, [this](const TaveloEvent& event) {
        setVolume(event.object<MediaVolumePayload>().volume);
    });
    addEventListener(Event::ADDED_TO_STAGE, this, &MediaPopup::onAdded);
}

MediaPopup::~MediaPopup() = default;

void MediaPopup::setInitialSize(qreal width, qreal height) {
    _initialSize = {width, height};
    setSize(width, height);
}

// Reaches the pure virtual placeVolumeBar(), so it must not be called from this class's
// constructor.
void MediaPopup::setSize(qreal width, qreal height) {
    BaseAnimatedPopup::setSize(width, height);
    placeVolumeBar({width, height});
}

void MediaPopup::setTitle(const QString& text) {
    _header.title()->setText(text);
}

// Changes the flag and the buttons only; it does not call play() or pause().
void MediaPopup::setIsPlaying(bool playing) {
    _isPlaying = playing;
    _controls->setPlaying(playing);
}

void MediaPopup::onAdded() {
    // Sized again now that the stage is known, which decides where a volume bar fits.
    if (!_initialSize.isEmpty())
        setSize(_initialSize.width(), _initialSize.height());
    _volumeBar->setVisible(false);
    _controls->setTimes(0, 0);
    _controls->setProgress(0);
    onShown();
}

void MediaPopup::close() {
    stop();
    removeFromParentWithAnimation();
}

} // namespace tavelo
