/*
 * Sets the mouse cursor from four events that reach the root by bubbling. Three of them name their
 * cursor by their type alone; for the drawing one, `showTool` looks at the layer that sent it.
 */
#include "view/book/ToolCursors.h"

#include "events/TaveloEvent.h"
#include "view/book/drawing/DrawingImage.h"
#include "view/book/drawing/DrawingSelectionImage.h"

namespace tavelo {

void ToolCursors::listenOn(EventDispatcher& root) {
    root.addEventListener(TaveloEvent::CHANGE_CURSOR_DEFAULT, this, &ToolCursors::reset);
    // No earlier cursor is remembered: going back to the previous one means the default.
    root.addEventListener(TaveloEvent::CHANGE_CURSOR_PREVIOUS, this, &ToolCursors::reset);
    root.addEventListener(TaveloEvent::CHANGE_CURSOR_HAND, this, &ToolCursors::showHand);
    root.addEventListener(TaveloEvent::CHANGE_CURSOR_DRAWING, this, &ToolCursors::showTool);
}

void ToolCursors::reset() {
    _mouseManager.setCursor(CursorManager::DEFAULT_CURSOR);
}

void ToolCursors::showHand() {
    _mouseManager.setCursor(CursorManager::HAND_CURSOR);
}

// The target's class picks the cursor, and for a pen its current mode does. Any other target
// leaves the cursor as it is.
void ToolCursors::showTool(const Event& event) {
    if (const auto* pen = dynamic_cast<const DrawingImage*>(event.target())) {
        const bool clears = pen->currentMode() == DrawingImage::Mode::DRAW_MODE_DELETE;
        _mouseManager.setCursor(clears ? CursorManager::DELETE_CURSOR : CursorManager::DRAW_CURSOR);
    } else if (dynamic_cast<const DrawingSelectionImage*>(event.target())) {
        _mouseManager.setCursor(CursorManager::SELECT_CURSOR);
    }
}

} // namespace tavelo
