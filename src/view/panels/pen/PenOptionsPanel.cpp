/*
 * Holds no more than the shared pen buttons, placed by the base panel.
 */
#include "view/panels/pen/PenOptionsPanel.h"

#include "view/panels/pen/PenButtons.h"

namespace tavelo {

PenOptionsPanel::PenOptionsPanel(int topButtons, int widthButtons) : BasePanel(topButtons, widthButtons) {
    addPenButtons(*this);
}

} // namespace tavelo
