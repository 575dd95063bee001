// Pointer input as the views see it. Mouse, pen and finger give the same touches.
#pragma once

#include "platform/display/Event.h"

#include <QPointF>

namespace tavelo {

enum class TouchPhase {
    Hover,     ///< The pointer is over the target and nothing is pressed.
    Began,     ///< From here to its end the touch keeps its target, wherever it goes.
    Moved,     ///< Still pressed.
    Ended,     ///< Released.
    Cancelled, ///< Over for this target without a release: a scroller or the system took the touch.
    Left,      ///< The pointer is no longer over the target.
};

enum class TouchDevice { Mouse, Finger };

struct Touch {
    static constexpr int MOUSE_ID = -1;
    /// How far a touch may wander, in pixels, and still be a tap.
    static constexpr qreal TAP_SLOP = 10;

    int id = MOUSE_ID;
    TouchPhase phase = TouchPhase::Hover;
    QPointF position{};      ///< In stage coordinates.
    QPointF startPosition{}; ///< Where it began, in stage coordinates.
    int tapCount = 0;        ///< 2 for the second of two quick taps on one spot, and so on.
    bool dragged = false;    ///< It has been further than TAP_SLOP from its start.

    TouchDevice device() const { return id == MOUSE_ID ? TouchDevice::Mouse : TouchDevice::Finger; }
    bool isTap() const { return phase == TouchPhase::Ended && !dragged; }
};

/// One step of one touch. It is raised on the touched object and bubbles.
class TouchEvent : public Event {
public:
    static constexpr EventType TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, Bubbles::Yes), _touch(touch) {}

    const Touch& touch() const { return _touch; }

private:
    Touch _touch;
};

/// A turn of the wheel, raised on the object under the pointer. It bubbles until a scroller uses it.
class WheelEvent : public Event {
public:
    static constexpr EventType WHEEL = "wheel";

    explicit WheelEvent(QPointF distance) : Event(WHEEL, Bubbles::Yes), _distance(distance) {}

    /// In pixels; positive values scroll towards the end of the content.
    QPointF distance() const { return _distance; }

private:
    QPointF _distance;
};

} // namespace tavelo
