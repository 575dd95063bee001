#include "platform/display/EventDispatcher.h"

#include <QVarLengthArray>

#include <utility>

namespace tavelo {

EventDispatcher::~EventDispatcher() {
    // A delivery that is under way holds its own copy of the list, and skips listeners without a receiver.
    for (const auto& listener : _listeners)
        listener->receiver.clear();
}

void EventDispatcher::removeEventListeners(const QObject* receiver) {
    for (const auto& listener : _listeners) {
        if (listener->receiver == receiver)
            listener->receiver.clear();
    }
}

void EventDispatcher::dispatchEvent(const Event& event) {
    // The way is fixed first, so that an event still reaches the ancestors of a sender that leaves the tree.
    QVarLengthArray<Event::Handle, 16> way{_handle};
    if (event.bubbles() == Bubbles::Yes) {
        for (EventDispatcher* ancestor = bubbleParent(); ancestor; ancestor = ancestor->bubbleParent())
            way.append(ancestor->_handle);
    }

    auto outerDelivery = std::exchange(event._delivery, {.target = _handle, .currentTarget = {}});
    for (const Event::Handle& stop : way) {
        event._delivery.currentTarget = stop;
        if (EventDispatcher* dispatcher = event.currentTarget())
            dispatcher->notify(event);
        if (event._delivery.stopped)
            break;
    }
    event._delivery = std::move(outerDelivery);
}

void EventDispatcher::append(Listener listener) {
    std::erase_if(_listeners, [](const auto& known) { return !known->receiver; });
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::notify(const Event& event) {
    QVarLengthArray<std::shared_ptr<Listener>, 8> listeners;
    for (const auto& listener : _listeners) {
        if (listener->type == event.type())
            listeners.append(listener);
    }
    for (const auto& listener : listeners) {
        if (listener->receiver)
            listener->call(event);
    }
}

} // namespace tavelo
