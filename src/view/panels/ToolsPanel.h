// The tool column at the left edge of the reading screen. Its buttons only raise events on it, without a payload.
#pragma once

#include "enum/UIStyle.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/ToggleButton.h"

namespace tavelo {

class ToolsPanel : public LayoutGroup {
    Q_OBJECT

public:
    static constexpr QLatin1String PEN_TOOL{"pen"};
    static constexpr QLatin1String NO_TOOL{"no"};

    ToolsPanel();

    /// `PEN_TOOL` if the pen was the selected tool just before the last `CHANGE_TOOL`.
    QLatin1String currentTool() const { return _currentTool; }
    /// Until the first call every tool is offered.
    void setUiStyle(UIStyle style);

private:
    void returnToCursor();

    ToggleGroup _tools;
    ToggleButton* _synchronizeButton;
    ToggleButton* _penButton;
    ToggleButton* _notesButton;
    ToggleButton* _attachButton;
    QLatin1String _currentTool = NO_TOOL;
};

} // namespace tavelo
