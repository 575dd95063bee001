/*
 * Builds the row of two theme buttons and keeps them, so that the stored choice can be shown
 * later.
 */
#include "view/panels/options/OptionsThemeChangePanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

OptionsThemeChangePanel::OptionsThemeChangePanel(int topButtons, int widthButtons)
    : BasePanel(topButtons, widthButtons) {
    // Orange stays first and green last: setOrange() and setGreen() pick their buttons by these
    // positions.
    const std::initializer_list<Choice> choices = {
        {TaveloTheme::CONFIG_BUTTON_INTERFACE_ORANGE, nullptr,
         TaveloEvent(TaveloEvent::CONFIG_INTERFACE_ORANGE, Bubbles::Yes)},
        {TaveloTheme::CONFIG_BUTTON_INTERFACE_GREEN, nullptr,
         TaveloEvent(TaveloEvent::CONFIG_INTERFACE_GREEN, Bubbles::Yes)},
    };
    _buttons = addChoiceRow(*this, _themes, choices);
}

} // namespace tavelo
