// Turns the window's raw pointer input into touches: it finds their targets, counts taps and follows the hover.
#pragma once

#include "platform/display/Touch.h"

#include <QPointer>

#include <map>

namespace tavelo {

class DisplayObject;
class Stage;

class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// `id` is `Touch::MOUSE_ID` or the number of a finger.
    void press(int id, QPointF position);
    void move(int id, QPointF position);
    void release(int id, QPointF position);
    /// The system took the touches away.
    void cancelAll();
    /// The mouse left the window.
    void leave();
    void wheel(QPointF position, QPointF distance);

    /// Hands the rest of a touch to `object`. For its former target the touch is cancelled.
    void capture(int id, DisplayObject* object);

    DisplayObject* hovered() const;

private:
    struct Contact {
        Touch touch;
        QPointer<DisplayObject> target;
    };
    struct Tap {
        QPointF position;
        double time = 0;
        int count = 0;
    };

    void hover(QPointF position);
    void setHovered(DisplayObject* object, QPointF position);
    int countTap(QPointF position);
    void follow(Touch& touch, QPointF position);
    static void send(Contact contact, TouchPhase phase);

    Stage& _stage;
    std::map<int, Contact> _contacts;
    Contact _hover;
    Tap _lastTap;
};

} // namespace tavelo
