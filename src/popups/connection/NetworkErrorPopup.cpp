#include "popups/connection/NetworkErrorPopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

NetworkErrorPopup::NetworkErrorPopup() : LayoutGroup({}, Anchors::fill()) {
    setBackground(TaveloTheme::instance()->textures().netConnectionErrorBgSkinTexture);

    _message = add<Label>(TaveloTheme::NET_CONNECTION_ERROR_LABEL, Anchors{.left = 0, .right = 0, .centerY = 0});
    _message->setHeight(360 * TaveloTheme::scale);
    _message->setPadding(30 * TaveloTheme::scale);
    _message->setWordWrap(true);

    _okButton = add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON, Anchors{.top = nextTo(_message), .centerX = 0});
    _okButton->addEventListener(Event::TRIGGERED, this, &NetworkErrorPopup::removeFromParent);
}

void NetworkErrorPopup::setText(const QString& text) {
    _message->setText(text);
}

void NetworkErrorPopup::setOkText(const QString& text) {
    _okButton->setLabel(text);
}

} // namespace tavelo
