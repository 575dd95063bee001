/*
 * Turns counts of cells into anchors: a panel 3 cells wide slides between left offsets of -2 and 1
 * cells.
 */
#include "view/panels/base/BasePanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

BasePanel::BasePanel(int topButtons, int numButtons)
    : SlidingPanel({.edge = &Anchors::left, .hidden = (1 - numButtons) * CELL, .shown = CELL}) {
    setAnchors({.top = topButtons * CELL, .left = targetLeft(), .bottom = 0});
    setLayout(VerticalLayout{});
}

} // namespace tavelo
