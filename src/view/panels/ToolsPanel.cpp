/*
 * Builds the column from one table and turns taps into events on the panel. An `AFTER_CURSOR` tool
 * goes through `returnToCursor` before its own event, while a `DIRECT` one raises just its own.
 * The constructor keeps the buttons that the other methods need later.
 */
#include "view/panels/ToolsPanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

ToolsPanel::ToolsPanel() {
    enum Kind { AFTER_CURSOR, DIRECT };
    const struct {
        StyleName style;
        const char* wordKey;
        Kind kind;
        std::optional<EventType> event;
        ToggleButton** member = nullptr;
    } tools[] = {
        {TaveloTheme::SYNCHRONIZE_BUTTON, "button_synchronize", AFTER_CURSOR, TaveloEvent::SHOW_SYNCHRONIZE_PANEL,
         &_synchronizeButton},
        {TaveloTheme::CURSOR_BUTTON, "button_cursor", AFTER_CURSOR, std::nullopt},
        {TaveloTheme::LIBRARY_BUTTON, "button_library", AFTER_CURSOR, TaveloEvent::SHOW_CONTENTS},
        {TaveloTheme::SELECT_BUTTON, "button_select", AFTER_CURSOR, TaveloEvent::START_SELECTION},
        {TaveloTheme::UN_SELECT_BUTTON, "button_unselect", AFTER_CURSOR, TaveloEvent::START_UN_SELECTION},
        {TaveloTheme::PEN_BUTTON, "button_pen", DIRECT, TaveloEvent::SHOW_PEN, &_penButton},
        {TaveloTheme::NOTES_BUTTON, "button_notes", DIRECT, TaveloEvent::ADD_NOTE_ANNOTATION, &_notesButton},
        {TaveloTheme::ATTACH_BUTTON, "button_attach", DIRECT, TaveloEvent::SHOW_ATTACH, &_attachButton},
        {TaveloTheme::TOOLS_BUTTON, "button_tools", DIRECT, TaveloEvent::SHOW_BLACKBOARD},
    };

    LayoutGroup* column = addCellGroup(*this, VerticalLayout{}, Anchors::fill());
    for (const auto& [style, wordKey, kind, event, member] : tools) {
        auto* button = addCell<ToggleButton>(*column, style, wordKey);
        if (member)
            *member = button;
        // Synchronize stays out of the group, so a tap on it does not take the selection from the
        // current tool.
        if (style != TaveloTheme::SYNCHRONIZE_BUTTON)
            _tools.add(button);
        // Added before the listener for the tool's own event, so that the return to the cursor
        // comes first.
        if (kind == AFTER_CURSOR)
            button->addEventListener(Event::TRIGGERED, this, &ToolsPanel::returnToCursor);
        if (event)
            raiseOnTap(*button, *this, TaveloEvent(*event));
    }
}

void ToolsPanel::setUiStyle(UIStyle style) {
    // This one keeps its cell, so that the pen and attach buttons stay level with their panels.
    _synchronizeButton->setVisible(style != UIStyle::UI_READER);
    setOffered(*_notesButton, style != UIStyle::UI_READER);
    // Attach is offered only where notes is too, so the cell that notes gives up never shifts it.
    // For a reader the last button moves up from row 8 to row 6, counted from 0.
    setOffered(*_attachButton, style == UIStyle::UI_TEACHER);
}

void ToolsPanel::returnToCursor() {
    // Set before the dispatch, so that listeners to `CHANGE_TOOL` can already read it.
    _currentTool = _penButton->isSelected() ? PEN_TOOL : NO_TOOL;
    dispatchEvent(TaveloEvent(TaveloEvent::CHANGE_TOOL));
    dispatchEvent(TaveloEvent(TaveloEvent::DO_CURSOR));
}

} // namespace tavelo
