// The kinds of marks that a user can put on a page. Each button raises its `ADD_*_ANNOTATION` on the panel.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "view/panels/base/BasePanel.h"

namespace tavelo {

class AttachmentPanel : public BasePanel {
    Q_OBJECT

public:
    AttachmentPanel(int topButtons, int widthButtons);

private:
    ToggleGroup _kinds;
};

} // namespace tavelo
