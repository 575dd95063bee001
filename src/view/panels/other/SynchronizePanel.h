// Download, upload and reset of explanations. Each button raises its `SYNCHRONIZE_*` event on the panel.
#pragma once

#include "enum/UIStyle.h"
#include "platform/kit/ToggleButton.h"
#include "view/panels/base/BasePanel.h"

namespace tavelo {

class SynchronizePanel : public BasePanel {
    Q_OBJECT

public:
    SynchronizePanel(int topButtons, int widthButtons);

    /// Only a teacher may upload.
    void setUiStyle(UIStyle style);

private:
    ToggleGroup _actions;
    ToggleButton* _uploadButton;
};

} // namespace tavelo
