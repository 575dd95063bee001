/*
 * Stacks the shared pen rows in a panel that slides, and starts it hidden.
 */
#include "view/panels/pen/PenOptionsPhotoPanel.h"

#include "view/panels/base/Cells.h"
#include "view/panels/pen/PenButtons.h"

namespace tavelo {
namespace {

constexpr qreal HEADER_HEIGHT = 100 * TaveloTheme::scale;

} // namespace

PenOptionsPhotoPanel::PenOptionsPhotoPanel()
    : SlidingPanel({.edge = &Anchors::top, .hidden = -3 * CELL, .shown = HEADER_HEIGHT}) {
    setLayout(VerticalLayout{});
    addPenButtons(*this);
    init();
}

void PenOptionsPhotoPanel::init() {
    // Comes before the anchors, so that targetTop() gives the hidden position.
    hideAtOnce();
    setAnchors({.top = targetTop(), .right = 0});
}

} // namespace tavelo
