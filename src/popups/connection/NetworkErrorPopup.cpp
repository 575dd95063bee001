/*
 * Fills the window and sets the text, 360 high before scaling, midway down, with the OK button
 * below it.
 */
#include "popups/connection/NetworkErrorPopup.h"

#include "theme/TaveloTheme.h"

namespace tavelo {

NetworkErrorPopup::NetworkErrorPopup()
    : LayoutGroup({}, Anchors::fill()),
      ErrorMessage(*this, {.left = 0, .right = 0, .centerY = 0}, 360 * TaveloTheme::scale) {
    okButton()->addEventListener(Event::TRIGGERED, this, &NetworkErrorPopup::removeFromParent);
}

} // namespace tavelo
