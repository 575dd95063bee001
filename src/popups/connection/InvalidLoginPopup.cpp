/*
 * Puts the shared text and OK button into a box of fixed size that closes with an animation.
 */
#include "popups/connection/InvalidLoginPopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

InvalidLoginPopup::InvalidLoginPopup()
    : ErrorMessage(*this, {.top = 0, .left = 0, .right = 0}, 300 * TaveloTheme::scale) {
    setSize(800 * TaveloTheme::scale, 500 * TaveloTheme::scale);
    // The height is fixed, so long words must shrink to fit.
    messageLabel()->setFitting(Label::Fitting::Shrink);
    okButton()->addEventListener(Event::TRIGGERED, this, &InvalidLoginPopup::removeFromParentWithAnimation);
}

} // namespace tavelo
