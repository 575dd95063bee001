// The settings column, which slides up from behind the bottom bar, with the two strips that open to its right. Together
// they are three cells wide. It changes no option: each button raises a `CONFIG_*` event that is heard on the panel.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "view/panels/base/SlidingPanel.h"

namespace tavelo {

struct Options;
class OptionsBackgroundChangePanel;
class OptionsThemeChangePanel;

class OptionsPanel : public SlidingPanel {
    Q_OBJECT

public:
    OptionsPanel();

    /// Shows the stored choices.
    void setOptions(const Options& options);
    /// Whether the switch of the explanations stands on.
    void showExplanations(bool shown);

    /// The strips close with the column.
    void hide() override;
    qreal targetBottom() const { return offset(); }

    void switchBackgroundMenu();
    void switchInterfaceMenu();
    /// Closes the strips that are open.
    void hideAllPanels();

private:
    /// Two buttons that take turns in one cell.
    struct Pair {
        ToggleButton* first;
        ToggleButton* second;

        void offer(const ToggleButton* button) const;
    };

    void addColumn();

    OptionsThemeChangePanel* _themeStrip;
    OptionsBackgroundChangePanel* _backgroundStrip;
    ToggleGroup _settings;
    Pair _tabletButtons;       ///< The first turns tablet mode on.
    Pair _explanationsButtons; ///< The first shows the user's marks, the second hides them.
};

} // namespace tavelo
