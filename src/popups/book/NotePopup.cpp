/*
 * Copies a mark's description into the text area when the popup joins the stage, and back into the
 * mark when it closes. The item has to be set before the popup is shown, because onAdded() reads
 * it then and overwrites any text set earlier. Closing and removing both start the removal first
 * and dispatch their event after it, with the item in the payload.
 */
#include "popups/book/NotePopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/Stage.h"
#include "platform/kit/TextArea.h"
#include "popups/book/PopupHeader.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {

NotePopup::NotePopup() {
    add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill());
    PopupHeader header(*this);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &NotePopup::onClose);
    header.addButton<Button>(TaveloTheme::POPUP_BUTTON_REMOVE)
        ->addEventListener(Event::TRIGGERED, this, &NotePopup::onRemove);
    _title = header.title();

    _text = add<TextArea>(TaveloTheme::NOTE_POPUP_INPUT,
                          Anchors{.top = nextTo(header.band()), .left = 0, .right = 0, .bottom = 0});
    _text->setPadding(4);

    addEventListener(Event::ADDED_TO_STAGE, this, &NotePopup::onAdded);
}

QString NotePopup::information() const {
    return _text->text();
}

void NotePopup::setInformation(const QString& text) {
    _text->setText(text);
}

void NotePopup::onAdded() {
    _title->setText(Localization::getWord("note_popup_title"));
    _text->setText(_item ? _item->actions.value("description").toString() : QString());
    stage()->focusFirstTextEditor(*this);
}

void NotePopup::onClose() {
    const QString text = information();
    const QString hint = Global::cropText(text, HINT_LENGTH);
    // Without a mark nothing is written back, but the event still carries the text and the hint.
    if (_item) {
        _item->hint = hint;
        _item->actions.insert("description", text);
    }
    removeFromParentWithAnimation();
    dispatchEvent(TaveloEvent(TaveloEvent::CLOSE, NoteClosePayload{text, hint, _item}));
}

void NotePopup::onRemove() {
    removeFromParentWithAnimation();
    dispatchEvent(TaveloEvent(TaveloEvent::DELETE, NoteDeletePayload{_item, _page}));
}

} // namespace tavelo
