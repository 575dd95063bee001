/*
 * Builds a centred box with a header on top, a message under it and a button at the bottom. The
 * constructor sets the button's caption but neither text; `setTitle` and `setMessage` fill the
 * labels it created, and may be called again to replace them.
 */
#include "popups/system/MessagePopup.h"

#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {

MessagePopup::MessagePopup() {
    constexpr qreal scale = TaveloTheme::scale;
    constexpr qreal gap = 10 * scale;
    setAnchors(Anchors::center());

    auto* content = add<LayoutGroup>(TaveloTheme::POPUP_LANGUAGE_BG, Anchors::fill());
    content->setSize(800 * scale, 400 * scale);

    _headerLabel = content->add<Label>(TaveloTheme::POPUP_TITLE_CENTER_LABEL, Anchors{.top = 0, .left = 0, .right = 0});
    _headerLabel->setPadding(gap);

    // The header has to exist by now, since the message hangs from it. Anchored left and right,
    // the message is 800 - 2 * 10 = 780 units wide before scaling, and longer text wraps at that
    // width.
    _messageLabel = content->add<Label>(TaveloTheme::POPUP_MESSAGE_LABEL,
                                        Anchors{.top = nextTo(_headerLabel, gap), .left = gap, .right = gap});
    _messageLabel->setPadding(gap);
    _messageLabel->setWordWrap(true);

    auto* okButton = content->add<Button>(TaveloTheme::POPUP_LANGUAGE_ACCEPT_BUTTON,
                                          Anchors{.left = gap, .right = gap, .bottom = gap});
    okButton->setPadding(gap);
    okButton->setLabel(Localization::getWord("config_warning_button"));
    okButton->addEventListener(Event::TRIGGERED, this, &MessagePopup::removeFromParentWithAnimation);
}

void MessagePopup::setTitle(const QString& title) {
    _headerLabel->setText(title);
}

void MessagePopup::setMessage(const QString& message) {
    _messageLabel->setText(message);
}

} // namespace tavelo
