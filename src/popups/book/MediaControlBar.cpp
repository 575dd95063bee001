#include "popups/book/MediaControlBar.h"

#include "events/TaveloEvent.h"
#include "platform/kit/ProgressBar.h"
#include "theme/TaveloTheme.h"

#include <cmath>

namespace tavelo {

MediaControlBar::MediaControlBar(Anchors anchors) : LayoutGroup({}, std::move(anchors)) {
    // The theme skins a plain group only, never a class of its own, so the light background is a group beneath the
    // controls.
    add<LayoutGroup>(TaveloTheme::POPUP_LIGHT_BG, Anchors::fill());
    const Anchors atStart{.top = 0, .left = 0, .bottom = 0};
    _playButton = add<Button>(TaveloTheme::POPUP_BUTTON_PLAY, atStart);
    _pauseButton = add<Button>(TaveloTheme::POPUP_BUTTON_STOP, atStart);
    _timeButton = add<Button>(TaveloTheme::POPUP_TIMER_SKIN, Anchors{.top = 0, .right = 0, .bottom = 0});
    _timeButton->setTouchable(false);
    _volumeButton =
        add<Button>(TaveloTheme::POPUP_BUTTON_VOLUME, Anchors{.top = 0, .right = nextTo(_timeButton), .bottom = 0});
    // As high as the bar, so that a finger need not find the line; the line is drawn in the middle.
    _progressBar =
        add<ProgressBar>(TaveloTheme::POPUP_PROGRESS_SKIN,
                         Anchors{.top = 0, .left = nextTo(_playButton), .right = nextTo(_volumeButton), .bottom = 0});

    _playButton->addEventListener(Event::TRIGGERED, this, [this] { dispatchEvent(Event(PLAY)); });
    _pauseButton->addEventListener(Event::TRIGGERED, this, [this] { dispatchEvent(Event(PAUSE)); });
    _volumeButton->addEventListener(Event::TRIGGERED, this, [this] { dispatchEvent(Event(VOLUME)); });
    _progressBar->addEventListener(TouchEvent::TOUCH, this, &MediaControlBar::onProgressTouch);
    setPlaying(false);
    setTimes(0, 0);
}

QString MediaControlBar::timeString(double seconds) {
    const auto whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const qint64 minutes = whole / 60;
    return QString("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(whole - minutes * 60, 2, 10, QChar('0'));
}

void MediaControlBar::setPlaying(bool playing) {
    _pauseButton->setVisible(playing);
    _playButton->setVisible(!playing);
}

void MediaControlBar::setTimes(double currentTime, double totalTime) {
    _timeButton->setLabel(timeString(currentTime) + '\n' + timeString(totalTime));
}

void MediaControlBar::setProgress(double progress) {
    _progressBar->setValue(progress);
}

double MediaControlBar::progress() const {
    return _progressBar->value();
}

void MediaControlBar::onProgressTouch(const TouchEvent& event) {
    // Only where the touch ends counts, so a slide along the bar is one jump.
    if (event.touch().phase != TouchPhase::Ended || _progressBar->width() <= 0)
        return;
    const QPointF point = _progressBar->mapFromScene(event.touch().position);
    dispatchEvent(TaveloEvent(SEEK, SeekPayload{point.x() / _progressBar->width()}));
}

} // namespace tavelo
