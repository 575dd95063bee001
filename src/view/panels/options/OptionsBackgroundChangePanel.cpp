/*
 * Builds the row of two background buttons and keeps them, so that the stored choice can be shown
 * later.
 */
#include "view/panels/options/OptionsBackgroundChangePanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

OptionsBackgroundChangePanel::OptionsBackgroundChangePanel(int topButtons, int widthButtons)
    : BasePanel(topButtons, widthButtons) {
    // White stays first and grey last: setWhite() and setGrey() pick their buttons by these
    // positions.
    const std::initializer_list<Choice> choices = {
        {TaveloTheme::CONFIG_BUTTON_BACKGROUND_WHITE, nullptr,
         TaveloEvent(TaveloEvent::CONFIG_BACKGROUND_WHITE, Bubbles::Yes)},
        {TaveloTheme::CONFIG_BUTTON_BACKGROUND_GRAY, nullptr,
         TaveloEvent(TaveloEvent::CONFIG_BACKGROUND_GREY, Bubbles::Yes)},
    };
    _buttons = addChoiceRow(*this, _backgrounds, choices);
}

} // namespace tavelo
