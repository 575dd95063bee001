/*
 * Builds groups and rows of cells, and ties a button's tap to an event on its panel, so that
 * listeners need to know only the panel.
 */
#include "view/panels/base/Cells.h"

namespace tavelo {

LayoutGroup* addCellGroup(DisplayObject& parent, Layout layout, Anchors anchors) {
    auto* group = parent.add<LayoutGroup>(TaveloTheme::BUTTON_PANEL, std::move(anchors));
    group->setLayout(layout);
    return group;
}

void setOffered(Control& cell, bool offered) {
    cell.setVisible(offered);
    cell.setIncludedInLayout(offered);
}

// The listener holds its own copy of `event`, because the caller's is often a temporary that is
// gone before the first tap.
void raiseOnTap(Button& button, DisplayObject& panel, const TaveloEvent& event) {
    button.addEventListener(Event::TRIGGERED, &panel, [&panel, event] { panel.dispatchEvent(event); });
}

QList<ToggleButton*> addChoiceRow(LayoutGroup& panel, ToggleGroup& group, std::initializer_list<Choice> choices) {
    LayoutGroup* row = addCellGroup(panel, HorizontalLayout{});
    QList<ToggleButton*> buttons;
    for (const auto& [style, wordKey, event] : choices) {
        auto* button = addCell<ToggleButton>(*row, style, wordKey);
        raiseOnTap(*button, panel, event);
        group.add(button);
        buttons.append(button);
    }
    return buttons;
}

} // namespace tavelo
