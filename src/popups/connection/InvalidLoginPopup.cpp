#include "popups/connection/InvalidLoginPopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

InvalidLoginPopup::InvalidLoginPopup() {
    constexpr qreal scale = TaveloTheme::scale;
    setSize(800 * scale, 500 * scale);
    setBackground(TaveloTheme::instance()->textures().netConnectionErrorBgSkinTexture);

    _message = add<Label>(TaveloTheme::NET_CONNECTION_ERROR_LABEL, Anchors{.top = 0, .left = 0, .right = 0});
    _message->setHeight(300 * scale);
    _message->setPadding(30 * scale);
    _message->setWordWrap(true);
    _message->setFitting(Label::Fitting::Shrink);

    _okButton = add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON, Anchors{.top = nextTo(_message), .centerX = 0});
    _okButton->addEventListener(Event::TRIGGERED, this, &InvalidLoginPopup::removeFromParentWithAnimation);
}

void InvalidLoginPopup::setText(const QString& text) {
    _message->setText(text);
}

void InvalidLoginPopup::setOkText(const QString& text) {
    _okButton->setLabel(text);
}

} // namespace tavelo
