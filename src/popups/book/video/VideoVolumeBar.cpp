/*
 * Turns a touch on the bar into a volume from 0 to 1, shows it as the length of the fill and
 * raises it as an event. The level grows downwards from the top.
 */
#include "popups/book/video/VideoVolumeBar.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

VideoVolumeBar::VideoVolumeBar()
    : _background(add<Button>(TaveloTheme::POPUP_VOLUME_BG_SKIN, Anchors::fill())),
      _fill(add<Button>(TaveloTheme::POPUP_VOLUME_FILL_SKIN,
                        Anchors{.top = FILL_TOP * TaveloTheme::scale, .centerX = 0})) {
    _fill->setTouchable(false);
    _background->addEventListener(TouchEvent::TOUCH, this, &VideoVolumeBar::onTouch);
}

double VideoVolumeBar::levelAt(qreal y) {
    // Both ends snap, so silence and full volume are easy to hit. In between, with a height of
    // 200, an offset of 20 and a scale of 1, a touch at 120 gives 0.5.
    if (y < SILENT_BELOW * TaveloTheme::scale)
        return 0;
    if (y > FILL_HEIGHT * TaveloTheme::scale)
        return 1;
    return std::max<qreal>(0, (y - FILL_OFFSET * TaveloTheme::scale) / (FILL_HEIGHT * TaveloTheme::scale));
}

void VideoVolumeBar::onTouch(const TouchEvent& event) {
    // The level changes when the finger lifts, not during a drag.
    if (event.touch().phase != TouchPhase::Ended)
        return;
    showLevel(levelAt(_background->mapFromScene(event.touch().position).y()));
    dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_MEDIA_VOLUME, MediaVolumePayload{_volume}));
}

void VideoVolumeBar::showLevel(double level) {
    _volume = level;
    // The theme gives the fill its whole texture when it first joins the stage; the level shows its top part.
    if (!_fillTexture)
        _fillTexture = _fill->currentSkin().texture();
    // Each cut is made from the whole texture. Cutting the current skin instead would add up: 0.5
    // twice would leave a quarter.
    const QSizeF whole = _fillTexture.size();
    _fill->setSkins({_fillTexture.region(QRectF(0, 0, whole.width(), whole.height() * level))});
    _fill->setHeight(FILL_HEIGHT * TaveloTheme::scale * level);
}

} // namespace tavelo
