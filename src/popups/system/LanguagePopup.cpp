/*
 * Builds the popup from the top down: a header, one toggle button per language placed under the
 * control before it, and an accept button held to the bottom edge. `setLanguage` marks the current
 * choice, and `onAccept` reads it back from the buttons, so no language is stored besides their
 * state.
 */
#include "popups/system/LanguagePopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {

LanguagePopup::LanguagePopup() {
    constexpr qreal scale = TaveloTheme::scale;
    static constexpr qreal gap = 15 * scale;

    auto* content = add<LayoutGroup>(TaveloTheme::POPUP_LANGUAGE_BG, Anchors::center());
    content->setSize(500 * scale, 900 * scale);

    auto* header = content->add<Label>(TaveloTheme::POPUP_TITLE_LABEL, Anchors{.top = 0, .left = 0, .right = 0});
    header->setPadding(gap);
    header->setText(Localization::getWord("language_title"));

    // Takes the control above, so the order of the calls is the order on screen. The result of one
    // call can be the anchor of the next.
    const auto addChoice = [&](const QString& word, Control* above) {
        auto* button = content->add<ToggleButton>(TaveloTheme::POPUP_LANGUAGE_BUTTON,
                                                  Anchors{.top = nextTo(above, gap), .left = gap, .right = gap});
        button->setPadding(gap);
        button->setLabel(Localization::getWord(word));
        _languages.add(button);
        return button;
    };
    _englishButton = addChoice("language_english", header);
    _albanianButton = addChoice("language_albanian", _englishButton);

    auto* acceptButton = content->add<Button>(TaveloTheme::POPUP_LANGUAGE_ACCEPT_BUTTON,
                                              Anchors{.left = gap, .right = gap, .bottom = gap});
    acceptButton->setPadding(gap);
    acceptButton->setLabel(Localization::getWord("language_accept"));
    acceptButton->addEventListener(Event::TRIGGERED, this, &LanguagePopup::onAccept);
}

// Turns one button on and leaves the other alone; both belong to `_languages`. The comparison is
// case-sensitive, so "EN" or an empty string selects Albanian.
void LanguagePopup::setLanguage(const QString& language) {
    (language == Localization::ENGLISH ? _englishButton : _albanianButton)->setSelected(true);
}

void LanguagePopup::onAccept() {
    removeFromParentWithAnimation();
    // Read after the closing has begun, so that call must leave the popup and its buttons alive.
    // Only the English button is asked: if neither is selected, Albanian is sent.
    const LanguagePayload choice{_englishButton->isSelected() ? Localization::ENGLISH : Localization::ALBANIAN};
    dispatchEvent(TaveloEvent(TaveloEvent::CONFIG_LANGUAGE_OK, choice));
}

} // namespace tavelo
