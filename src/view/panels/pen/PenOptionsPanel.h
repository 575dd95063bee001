// The choice of the pen's mode, size and colour, beside the pen button of the tool column.
#pragma once

#include "view/panels/base/BasePanel.h"

namespace tavelo {

class PenOptionsPanel : public BasePanel {
    Q_OBJECT

public:
    PenOptionsPanel(int topButtons, int widthButtons);
};

} // namespace tavelo
