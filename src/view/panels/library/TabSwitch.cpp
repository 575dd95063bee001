/*
 * Makes each tab button show its screen when it becomes selected, with one group keeping the
 * buttons exclusive.
 */
#include "view/panels/library/TabSwitch.h"

#include "utils/Global.h"
#include "view/panels/base/Cells.h"

namespace tavelo {

TabSwitch::TabSwitch(LayoutGroup& parent, LayoutGroup& bar)
    : _tabsContainer(bar), _tabNavigator(parent.add<ScreenNavigator>(
                               StyleName(), Anchors{.top = nextTo(&bar), .left = 0, .right = 0, .bottom = 0})) {
    _tabNavigator->setTransition(Global::TABS_TRANSITION);
}

ToggleButton* TabSwitch::addButton(const QString& screenId, StyleName style, const char* wordKey) {
    auto* button = addCell<ToggleButton>(_tabsContainer, style, wordKey);
    button->addEventListener(Event::CHANGE, _tabNavigator, [navigator = _tabNavigator, button, screenId] {
        // The button that loses the selection changes too, and must not bring its own screen back.
        if (button->isSelected())
            navigator->showScreen(screenId);
    });
    // Added after the listener, because the group selects its first button, and that change has to
    // show the first tab.
    _toggleGroup.add(button);
    return button;
}

} // namespace tavelo
