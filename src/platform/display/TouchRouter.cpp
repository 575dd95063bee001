/*
 * A press ties an id to the object under it, and what follows for that id goes to that object
 * until the touch ends or capture() names another. A mouse that is not pressed goes through
 * `_hover` instead, which sends Left to the old object when the target changes. The router updates
 * its own state before it sends, since a handler may call back into it. Targets are weak pointers,
 * so one that has been deleted gets nothing.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"

#include <QLineF>

namespace tavelo {
namespace {

constexpr double MULTI_TAP_SECONDS = 0.3;
constexpr qreal MULTI_TAP_DISTANCE = 25;

} // namespace

void TouchRouter::press(int id, QPointF position) {
    // The release of an earlier press can be lost to another window.
    if (auto stale = _contacts.extract(id))
        send(stale.mapped(), TouchPhase::Cancelled);

    if (!_stage.objectAt(position)->acceptsText())
        _stage.clearTextFocus();

    // Losing the focus may have changed what lies there.
    const Contact contact{{.id = id, .position = position, .startPosition = position, .tapCount = countTap(position)},
                          _stage.objectAt(position)};
    // Stored before Began is sent, so that a handler can already capture the touch.
    _contacts[id] = contact;
    if (id == Touch::MOUSE_ID)
        setHovered(contact.target, position);
    send(contact, TouchPhase::Began);
}

void TouchRouter::move(int id, QPointF position) {
    const auto contact = _contacts.find(id);
    if (contact == _contacts.end()) {
        if (id == Touch::MOUSE_ID)
            hover(position);
    } else if (position != contact->second.touch.position) {
        follow(contact->second.touch, position);
        send(contact->second, TouchPhase::Moved);
    }
}

void TouchRouter::release(int id, QPointF position) {
    // Taken out first: a handler of Ended finds no touch left to capture, and the node keeps the
    // contact alive until the end of this method.
    auto node = _contacts.extract(id);
    if (!node)
        return;
    Contact& contact = node.mapped();
    follow(contact.touch, position);
    send(contact, TouchPhase::Ended);
    // The mouse is still over something after its release, perhaps another object than the touch's
    // target. A finger is gone.
    if (id == Touch::MOUSE_ID)
        hover(position);
    else
        send(contact, TouchPhase::Left);
}

void TouchRouter::cancelAll() {
    // The map is emptied before the loop, so a handler that changes `_contacts` does not disturb
    // it.
    for (const auto& [id, contact] : std::exchange(_contacts, {}))
        send(contact, TouchPhase::Cancelled);
}

void TouchRouter::leave() {
    // A pressed mouse keeps its hover outside the window; release() looks afresh at what lies
    // under it.
    if (!_contacts.contains(Touch::MOUSE_ID))
        setHovered(nullptr, _hover.touch.position);
}

void TouchRouter::wheel(QPointF position, QPointF distance) {
    _stage.objectAt(position)->dispatchEvent(WheelEvent(distance));
}

void TouchRouter::capture(int id, DisplayObject* object) {
    const auto contact = _contacts.find(id);
    if (contact == _contacts.end() || contact->second.target == object)
        return;
    const Contact former = contact->second;
    // The new target gets no Began; its first event is the next step of the touch. It is set
    // before the cancel goes out, so a handler that captures for the same object again returns at
    // once.
    contact->second.target = object;
    send(former, TouchPhase::Cancelled);
}

DisplayObject* TouchRouter::hovered() const {
    return _hover.target;
}

void TouchRouter::hover(QPointF position) {
    setHovered(_stage.objectAt(position), position);
    send(_hover, TouchPhase::Hover);
}

void TouchRouter::setHovered(DisplayObject* object, QPointF position) {
    _hover.touch.position = position;
    const Contact former = _hover;
    _hover.target = object;
    if (former.target != object)
        send(former, TouchPhase::Left);
}

int TouchRouter::countTap(QPointF position) {
    const double now = FrameClock::current().now();
    // Measured from the press before, not from the first: presses at 0, 0.25 and 0.5 seconds on
    // one spot count 1, 2 and 3.
    const bool follows =
        now - _lastTap.time <= MULTI_TAP_SECONDS && QLineF(_lastTap.position, position).length() <= MULTI_TAP_DISTANCE;
    _lastTap = {position, now, follows ? _lastTap.count + 1 : 1};
    return _lastTap.count;
}

void TouchRouter::follow(Touch& touch, QPointF position) {
    touch.position = position;
    // Exactly 10 pixels away is still a tap. Once set, `dragged` stays, even if the pointer comes
    // back to its start.
    if (QLineF(touch.startPosition, position).length() > Touch::TAP_SLOP) {
        // A drag is neither the first nor the second half of a double tap.
        touch.dragged = true;
        touch.tapCount = 1;
        _lastTap.count = 0;
    }
}

void TouchRouter::send(Contact contact, TouchPhase phase) {
    if (!contact.target)
        return;
    // A target that was taken off the stage hears of a cancel instead of a release, so isTap() is
    // false for it.
    if (!contact.target->stage() && phase != TouchPhase::Left)
        phase = TouchPhase::Cancelled;
    contact.touch.phase = phase;
    contact.target->dispatchEvent(TouchEvent(contact.touch));
}

} // namespace tavelo
