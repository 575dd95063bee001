/*
 * Adds a text and an OK button to the popup that derives from it, which decides what the button
 * does.
 */
#include "popups/connection/ErrorMessage.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

// The button is anchored to the text, so `_message` must stay declared before `_okButton`: members
// are initialised in that order.
ErrorMessage::ErrorMessage(LayoutGroup& popup, Anchors anchors, qreal height)
    : _message(popup.add<Label>(TaveloTheme::NET_CONNECTION_ERROR_LABEL, std::move(anchors))),
      _okButton(
          popup.add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON, Anchors{.top = nextTo(_message), .centerX = 0})) {
    popup.setBackground(TaveloTheme::instance()->textures().netConnectionErrorBgSkinTexture);
    _message->setHeight(height);
    _message->setPadding(30 * TaveloTheme::scale);
    _message->setWordWrap(true);
}

void ErrorMessage::setText(const QString& text) {
    _message->setText(text);
}

void ErrorMessage::setOkText(const QString& text) {
    _okButton->setLabel(text);
}

} // namespace tavelo
