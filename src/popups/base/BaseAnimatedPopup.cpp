/*
 * Runs one tween in both directions: joining the stage takes the presence from 0 to 1, and a
 * requested removal takes it back to 0 and detaches the popup at the end.
 */
#include "popups/base/BaseAnimatedPopup.h"

#include <cmath>

namespace tavelo {

BaseAnimatedPopup::BaseAnimatedPopup() {
    addEventListener(Event::ADDED_TO_STAGE, this, &BaseAnimatedPopup::onAddedToStage);
}

void BaseAnimatedPopup::removeFromParentWithAnimation() {
    // A call during the fade is ignored, so it does not restart the tween.
    if (!stage() || _closing)
        return;
    setClosing(true);
    _tween.start(
        ANIMATION_DURATION, QEasingCurve::InCubic, [this](qreal t) { setPresence(1 - t); },
        [this] { removeFromParent(); });
}

void BaseAnimatedPopup::onAddedToStage() {
    setClosing(false);
    _tween.start(ANIMATION_DURATION, QEasingCurve::OutCubic, [this](qreal t) { setPresence(t); });
}

void BaseAnimatedPopup::setClosing(bool closing) {
    _closing = closing;
    // A second tap must not give a second answer.
    setTouchable(!closing);
}

void BaseAnimatedPopup::setPresence(qreal presence) {
    // At presence 0.5 the opacity is 0.5 and the scale 0.875.
    setOpacity(std::lerp(BEGIN_ALPHA, END_ALPHA, presence));
    setScale(std::lerp(BEGIN_SCALE, END_SCALE, presence));
}

} // namespace tavelo
