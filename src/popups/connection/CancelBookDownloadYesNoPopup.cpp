/*
 * Lays out a text above a yes and a no button, and tells its owner by an event when the answer is
 * yes. One box can serve many questions: `setInfo` words all of it, and `setText` later replaces
 * just the question.
 */
#include "popups/connection/CancelBookDownloadYesNoPopup.h"

#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

CancelBookDownloadYesNoPopup::CancelBookDownloadYesNoPopup() {
    constexpr qreal scale = TaveloTheme::scale;
    constexpr qreal margin = 50 * scale;
    setSize(800 * scale, 500 * scale);
    setBackground(TaveloTheme::instance()->textures().netConnectionErrorBgSkinTexture);

    _message = add<Label>(TaveloTheme::NET_CONNECTION_ERROR_LABEL, Anchors{.top = margin, .left = 0, .right = 0});
    _message->setHeight(200 * scale);
    _message->setPadding({margin, 0, margin, 0});
    _message->setWordWrap(true);
    _message->setFitting(Label::Fitting::Shrink);

    _yesButton = add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON, Anchors{.left = margin, .bottom = margin});
    _noButton = add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON, Anchors{.right = margin, .bottom = margin});
    // The sizes leave room for both: of 800 across, two margins of 50 and two buttons of 320 leave
    // 60 between them.
    for (Button* button : {_yesButton, _noButton}) {
        button->setSize(320 * scale, 160 * scale);
        button->addEventListener(Event::TRIGGERED, this, &CancelBookDownloadYesNoPopup::removeFromParentWithAnimation);
    }
    // A second listener beside the closing one from the loop, so the owner hears of a yes but not
    // of a no.
    _yesButton->addEventListener(Event::TRIGGERED, this, [this] { dispatchEvent(TaveloEvent(TaveloEvent::CANCEL)); });
}

void CancelBookDownloadYesNoPopup::setInfo(const Texts& texts) {
    setText(texts.text);
    _yesButton->setLabel(texts.text_yes);
    _noButton->setLabel(texts.text_no);
}

void CancelBookDownloadYesNoPopup::setText(const QString& text) {
    // Some of the words end in a line break.
    _message->setText(text.trimmed());
}

} // namespace tavelo
