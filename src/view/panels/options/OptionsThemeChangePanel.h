// The strip beside the settings column that offers the orange or the green theme. Its events bubble.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "view/panels/base/BasePanel.h"

namespace tavelo {

class OptionsThemeChangePanel : public BasePanel {
    Q_OBJECT

public:
    OptionsThemeChangePanel(int topButtons, int widthButtons);

    void setOrange() { _buttons.first()->setSelected(true); }
    void setGreen() { _buttons.last()->setSelected(true); }

private:
    ToggleGroup _themes;
    QList<ToggleButton*> _buttons;
};

} // namespace tavelo
