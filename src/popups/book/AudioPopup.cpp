/*
 * Joins the inherited media controls to an `AudioPlayer`: the overrides forward commands to the
 * player, while a ticker carries its time and progress back to the control bar. The player's end
 * and failure events switch the popup out of its playing state.
 */
#include "popups/book/AudioPopup.h"

#include "filesystem/MediaReference.h"
#include "popups/book/AudioPlayer.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/video/VideoVolumeBar.h"
#include "theme/TaveloTheme.h"
#include "utils/HTMLTextParser.h"

namespace tavelo {

AudioPopup::AudioPopup() : MediaPopup(Frame::Sound, "Audio"), _audioPlayer(make<AudioPlayer>()) {
    header().band()->setAnchor(&Anchors::top, BAND_HEIGHT * TaveloTheme::scale);
    _audioPlayer->addEventListener(Event::COMPLETE, this, [this] { setIsPlaying(false); });
    _audioPlayer->addEventListener(MediaPlayer::FAILED, this, [this] { setIsPlaying(false); });
    // `setData` starts the ticker again at the next showing.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _ticker.stop(); });
}

AudioPopup::~AudioPopup() = default;

void AudioPopup::placeVolumeBar(QSizeF size) {
    // Right above the volume button, from the popup's top down to the control bar.
    volumeBar()->setPos(size.width() - 260 * TaveloTheme::scale, size.height() - 390 * TaveloTheme::scale);
}

void AudioPopup::setData(const QJsonObject& actions) {
    setTitle(HTMLTextParser::parseHTML(actions.value("caption").toString()));
    // Without a file the player reports its failure through a queued call, so that arrives after
    // the next line and still resets the playing state.
    _audioPlayer->loadSound(resolveMediaReference(actions.value("audioURL").toString()));
    setIsPlaying(true);
    if (!_ticker.isRunning())
        _ticker.start([this](double) { showProgress(); });
}

void AudioPopup::showProgress() {
    controls()->setTimes(_audioPlayer->currentTime(), _audioPlayer->totalTime());
    controls()->setProgress(_audioPlayer->progress());
}

void AudioPopup::play() {
    _audioPlayer->play();
}

void AudioPopup::pause() {
    _audioPlayer->pause();
}

void AudioPopup::seek(double fraction) {
    _audioPlayer->seek(std::clamp(fraction, 0.0, 1.0));
}

void AudioPopup::setVolume(double volume) {
    _audioPlayer->setVolume(volume);
}

void AudioPopup::stop() {
    _audioPlayer->stop();
}

} // namespace tavelo
