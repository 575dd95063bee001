#include "popups/book/AudioPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/MediaReference.h"
#include "popups/book/AudioPlayer.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/video/VideoVolumeBar.h"
#include "theme/TaveloTheme.h"
#include "utils/HTMLTextParser.h"

namespace tavelo {
AudioPopup::AudioPopup()
    : _header(*this), _controls(add<MediaControlBar>(Anchors{.left = 0, .right = 0, .bottom = 0})),
      _volumeBar(add<VideoVolumeBar>()), _audioPlayer(make<AudioPlayer>()) {
    setAnchors(Anchors::center());
    _header.band()->setAnchor(&Anchors::top, BAND_HEIGHT * TaveloTheme::scale);
    _header.title()->setText("Audio");
    _volumeBar->setVisible(false);

    _header.closeButton()->addEventListener(Event::TRIGGERED, this, &AudioPopup::close);
    _controls->addEventListener(MediaControlBar::PLAY, this, [this] {
        _audioPlayer->play();
        setIsPlaying(true);
    });
    _controls->addEventListener(MediaControlBar::PAUSE, this, [this] {
        _audioPlayer->pause();
        setIsPlaying(false);
    });
    _controls->addEventListener(MediaControlBar::VOLUME, this, &AudioPopup::toggleVolumeBar);
    _controls->addEventListener(MediaControlBar::SEEK, this, &AudioPopup::onSeek);
    _volumeBar->addEventListener(TaveloEvent::UPDATE_MEDIA_VOLUME, this, [this](const TaveloEvent& event) {
        _audioPlayer->setVolume(event.object<MediaVolumePayload>().volume);
    });
    _audioPlayer->addEventListener(Event::COMPLETE, this, [this] { setIsPlaying(false); });
    _audioPlayer->addEventListener(MediaPlayer::FAILED, this, [this] { setIsPlaying(false); });

    addEventListener(Event::ADDED_TO_STAGE, this, &AudioPopup::onAdded);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &AudioPopup::onRemoved);
}

AudioPopup::~AudioPopup() = default;

void AudioPopup::setInitialSize(qreal width, qreal height) {
    _initialSize = {width, height};
    setSize(width, height);
}

void AudioPopup::setSize(qreal width, qreal height) {
    // Right above the volume button, from the popup's top down to the control bar.
    _volumeBar->setPos(width - 260 * TaveloTheme::scale, height - 390 * TaveloTheme::scale);
    BaseAnimatedPopup::setSize(width, height);
}

void AudioPopup::setTitle(const QString& text) {
    _header.title()->setText(text);
}

void AudioPopup::setData(const QJsonObject& actions) {
    setTitle(HTMLTextParser::parseHTML(actions.value("caption").toString()));
    _audioPlayer->loadSound(resolveMediaReference(actions.value("audioURL").toString()));
    setIsPlaying(true);
    if (!_ticker.isRunning())
        _ticker.start([this](double) { showProgress(); });
}

void AudioPopup::setIsPlaying(bool playing) {
    _isPlaying = playing;
    _controls->setPlaying(playing);
}

void AudioPopup::onAdded() {
    _volumeBar->setVisible(false);
    _controls->setTimes(0, 0);
    _controls->setProgress(0);
}

void AudioPopup::onRemoved() {
    _ticker.stop();
}

void AudioPopup::showProgress() {
    _controls->setTimes(_audioPlayer->currentTime(), _audioPlayer->totalTime());
    _controls->setProgress(_audioPlayer->progress());
}

void AudioPopup::onSeek(const TaveloEvent& event) {
    _audioPlayer->seek(std::clamp(event.object<SeekPayload>().fraction, 0.0, 1.0));
}

void AudioPopup::toggleVolumeBar() {
    _volumeBar->setVisible(!_volumeBar->isVisible());
}

void AudioPopup::close() {
    _audioPlayer->stop();
    removeFromParentWithAnimation();
}

} // namespace tavelo
