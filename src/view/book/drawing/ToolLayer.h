// The base of the layers that a tool works on. Such a layer takes no touches itself: it follows those of its target, a
// picture that lies under it, one touch at a time.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

namespace tavelo {

class ToolLayer : public DisplayObject {
    Q_OBJECT

protected:
    /// Whether the layer asks for its tool's cursor while the pointer is over the target.
    enum class Cursor { Usual, OfTheTool };

    /// `stopped` is raised, bubbling, whenever the layer lets go of a target or takes a new one.
    ToolLayer(EventType stopped, Cursor cursor);

    void attach(DisplayObject* target);
    void detach();
    /// Detaches, and gives the cursor back.
    void stop();
    /// Ends the touch that is under way, as if it had been cancelled.
    void dropTouch();

    // `point` is in the layer's coordinates. Each touch that begins also ends, whatever becomes of it.
    virtual void touchBegan(QPointF point) = 0;
    virtual void touchMoved(QPointF point) = 0;
    /// Gets nothing for a touch that was taken away.
    virtual void touchEnded(std::optional<QPointF> point) = 0;

private:
    void onTouch(const TouchEvent& event);
    void followPointer(TouchPhase phase);

    const EventType _stopped;
    const Cursor _cursor;
    QPointer<DisplayObject> _target;
    std::optional<int> _touchId;
    bool _isCursorChanged = false;
};

} // namespace tavelo
