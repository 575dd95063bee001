// Ties a bar of tab buttons to the navigator below it: the selected button's tab is the one that is shown.
#pragma once

#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/ToggleButton.h"

namespace tavelo {

class TabSwitch {
public:
    /// Adds the navigator to `parent`, over all that lies below `bar`.
    TabSwitch(LayoutGroup& parent, LayoutGroup& bar);

    template <class Screen>
    struct Tab {
        ToggleButton* button;
        Screen* screen;
    };

    /// The first tab is the one shown at the start.
    template <std::derived_from<Control> Screen>
    Tab<Screen> addTab(const QString& screenId, StyleName buttonStyle, const char* wordKey) {
        auto* screen = _tabNavigator->addScreen<Screen>(screenId);
        return {addButton(screenId, buttonStyle, wordKey), screen};
    }

private:
    ToggleButton* addButton(const QString& screenId, StyleName style, const char* wordKey);

    LayoutGroup& _tabsContainer;
    ScreenNavigator* _tabNavigator;
    ToggleGroup _toggleGroup;
};

} // namespace tavelo
