/*
 * Puts two buttons in one horizontal row and ties the tap on each to an event of the popup. The
 * events carry no payload; the selection stays in `text`.
 */
#include "popups/selection/SelectTextPopup.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

SelectTextPopup::SelectTextPopup() {
    setLayout(HorizontalLayout{});
    raiseOnTap(*addCell<Button>(*this, TaveloTheme::SELECT_TEXT_BUTTON, "button_selection_text_choose"), *this,
               TaveloEvent(TaveloEvent::ADD_SELECTION_TEXT));
    raiseOnTap(*addCell<Button>(*this, TaveloTheme::SELECT_TEXT_NOTE_BUTTON, "button_selection_text_note"), *this,
               TaveloEvent(TaveloEvent::ADD_SELECTION_NOTE));
}

} // namespace tavelo
