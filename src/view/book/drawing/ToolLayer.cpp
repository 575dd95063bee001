/*
 * Follows one touch on a target and hands it to the subclass as began, moved and ended. attach
 * begins the listening and detach ends it, closing any open touch first. The stored touch id is
 * the shared state: while it is set, touches with another id are ignored.
 */
#include "view/book/drawing/ToolLayer.h"

#include "events/TaveloEvent.h"

namespace tavelo {

ToolLayer::ToolLayer(EventType stopped, Cursor cursor) : _stopped(stopped), _cursor(cursor) {
    setTouchable(false);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ToolLayer::detach);
}

void ToolLayer::attach(DisplayObject* target) {
    detach();
    _target = target;
    target->addEventListener(TouchEvent::TOUCH, this, &ToolLayer::onTouch);
}

void ToolLayer::detach() {
    // Must come while the subclass is still in its old mode, since touchEnded may finish a stroke
    // or a selection.
    dropTouch();
    if (DisplayObject* target = std::exchange(_target, nullptr))
        target->removeEventListeners(this);
    _isCursorChanged = false;
    dispatchEvent(Event(_stopped, Bubbles::Yes));
}

void ToolLayer::stop() {
    detach();
    dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_DEFAULT, Bubbles::Yes));
}

void ToolLayer::dropTouch() {
    // The id is cleared before the call, so a dropTouch made from within touchEnded finds nothing
    // and cannot end the touch twice.
    if (std::exchange(_touchId, std::nullopt))
        touchEnded(std::nullopt);
}

void ToolLayer::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    const QPointF point = mapFromScene(touch.position);
    if (_cursor == Cursor::OfTheTool)
        followPointer(touch.phase);

    if (touch.phase == TouchPhase::Began && !_touchId) {
        _touchId = touch.id;
        touchBegan(point);
    } else if (touch.id != _touchId) {
        // A second finger, or the palm of the hand that draws.
    } else if (touch.phase == TouchPhase::Moved) {
        touchMoved(point);
    } else if (touch.phase == TouchPhase::Ended) {
        _touchId.reset();
        touchEnded(point);
    } else if (touch.phase == TouchPhase::Cancelled) {
        dropTouch();
    }
}

void ToolLayer::followPointer(TouchPhase phase) {
    if (phase == TouchPhase::Left) {
        _isCursorChanged = false;
        dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_DEFAULT, Bubbles::Yes));
    } else if (phase == TouchPhase::Hover && !std::exchange(_isCursorChanged, true)) {
        dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_DRAWING, Bubbles::Yes));
    }
}

} // namespace tavelo
