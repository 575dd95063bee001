// What travels between objects: a type, and the way it takes through the display tree.
#pragma once

#include <memory>
#include <string_view>

namespace tavelo {

class EventDispatcher;

/// The name of a kind of event. Only literals make one, so the text outlives every listener.
class EventType {
public:
    consteval EventType(const char* name) : _name(name) {}

    constexpr std::string_view name() const { return _name; }
    constexpr bool operator==(const EventType&) const = default;

private:
    std::string_view _name;
};

enum class Bubbles : bool { No, Yes };

class Event {
public:
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType TRIGGERED = "triggered";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType COMPLETE = "complete";

    explicit Event(EventType type, Bubbles bubbles = Bubbles::No) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    EventType type() const { return _type; }
    Bubbles bubbles() const { return _bubbles; }

    /// The object that raised the event; null once that object is gone.
    EventDispatcher* target() const { return resolve(_delivery.target); }
    /// The object whose listener is running.
    EventDispatcher* currentTarget() const { return resolve(_delivery.currentTarget); }

    /// Keeps the event from the ancestors of the current target.
    void stopPropagation() const { _delivery.stopped = true; }
    /// Asks the sender not to go on with what it has announced.
    void preventDefault() const { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    using Handle = std::weak_ptr<EventDispatcher*>;
    struct Delivery {
        Handle target;
        Handle currentTarget;
        bool stopped = false;
    };

    static EventDispatcher* resolve(const Handle& handle) {
        const auto dispatcher = handle.lock();
        return dispatcher ? *dispatcher : nullptr;
    }

    EventType _type;
    Bubbles _bubbles;
    mutable Delivery _delivery;
    mutable bool _defaultPrevented = false;
};

} // namespace tavelo
