// Gives the mouse the cursor that the layers under it ask for: those of the pages, and those of popups.
#pragma once

#include "platform/display/Event.h"
#include "utils/CursorManager.h"

#include <QObject>

namespace tavelo {

class EventDispatcher;

class ToolCursors : public QObject {
    Q_OBJECT

public:
    /// Answers the requests that bubble up to `root`.
    void listenOn(EventDispatcher& root);
    void reset();

private:
    void showHand();
    void showTool(const Event& event);

    CursorManager _mouseManager;
};

} // namespace tavelo
