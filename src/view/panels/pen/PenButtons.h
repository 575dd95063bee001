// The buttons that the two pen panels share.
#pragma once

namespace tavelo {

class LayoutGroup;

/// Adds a row of modes, one of sizes and one of colours. They raise on `panel` the three `START_*_DRAWING` events,
/// `CHANGE_DRAWING_BRUSH` and `CHANGE_DRAWING_COLOR`.
void addPenButtons(LayoutGroup& panel);

} // namespace tavelo
