// The strip beside the settings column that offers a white or a grey background. Its events bubble.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "view/panels/base/BasePanel.h"

namespace tavelo {

class OptionsBackgroundChangePanel : public BasePanel {
    Q_OBJECT

public:
    OptionsBackgroundChangePanel(int topButtons, int widthButtons);

    void setWhite() { _buttons.first()->setSelected(true); }
    void setGrey() { _buttons.last()->setSelected(true); }

private:
    ToggleGroup _backgrounds;
    QList<ToggleButton*> _buttons;
};

} // namespace tavelo
