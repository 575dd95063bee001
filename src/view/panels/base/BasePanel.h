// A panel that slides out sideways from behind a column of one cell. Its children stand one below the other.
#pragma once

#include "view/panels/base/SlidingPanel.h"

namespace tavelo {

class BasePanel : public SlidingPanel {
    Q_OBJECT

public:
    /// The panel opens level with the column's row `topButtons`, and is `numButtons` cells wide.
    BasePanel(int topButtons, int numButtons);

    qreal targetLeft() const { return offset(); }
};

} // namespace tavelo
