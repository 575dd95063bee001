// Raises events and keeps their listeners. While it runs, a listener may add and remove listeners, raise further
// events, and destroy the sender, an ancestor of the sender or itself.
#pragma once

#include "platform/display/Event.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <concepts>
#include <functional>
#include <vector>

namespace tavelo {

class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    Q_DISABLE_COPY_MOVE(EventDispatcher)

    /// Calls a member of `receiver`, which takes the event or nothing. Adding the same listener twice changes nothing,
    /// and it ends with its receiver.
    template <std::derived_from<QObject> Receiver, class Member>
    void addEventListener(EventType type, Receiver* receiver,
                          Member member) requires std::is_member_function_pointer_v<Member> {
        if (!find(type, receiver, member))
            append({type, receiver, member, adapt(receiver, member)});
    }

    /// Calls a function for as long as `receiver` lives. A function has no identity: each call adds a listener.
    template <class Function>
    void addEventListener(EventType type, QObject* receiver, Function function) requires std::is_class_v<Function> {
        append({type, receiver, {}, [function = std::move(function)](const Event& event) {
                    adapt(&function, &Function::operator())(event);
                }});
    }

    template <class Member>
    void removeEventListener(EventType type, const QObject* receiver, Member member) {
        if (Listener* listener = find(type, receiver, member))
            listener->receiver.clear();
    }

    /// Removes every listener of `receiver` from this object.
    void removeEventListeners(const QObject* receiver);

    /// Runs the listeners at once. An event that is being delivered may be passed on as it is.
    void dispatchEvent(const Event& event);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Listener {
        EventType type;
        QPointer<QObject> receiver;
        std::any member;
        std::function<void(const Event&)> call;
    };

    template <class Member>
    Listener* find(EventType type, const QObject* receiver, Member member) const {
        for (const auto& listener : _listeners) {
            const Member* known = std::any_cast<Member>(&listener->member);
            if (listener->type == type && listener->receiver == receiver && known && *known == member)
                return listener.get();
        }
        return nullptr;
    }

    template <class Object, class Argument>
    static Argument argumentOf(void (Object::*)(const Argument&));
    template <class Object, class Argument>
    static Argument argumentOf(void (Object::*)(const Argument&) const);

    template <class Object, class Member>
    static auto adapt(Object* object, Member member) {
        return [object, member](const Event& event) {
            if constexpr (std::invocable<Member, Object*>) {
                (object->*member)();
            } else {
                using Expected = decltype(argumentOf(member));
                if (const auto* expected = dynamic_cast<const Expected*>(&event))
                    (object->*member)(*expected);
                else if constexpr (std::constructible_from<Expected, const Event&>)
                    (object->*member)(Expected(event));
            }
        };
    }

    void append(Listener listener);
    void notify(const Event& event);

    std::vector<std::shared_ptr<Listener>> _listeners;
    const std::shared_ptr<EventDispatcher*> _handle = std::make_shared<EventDispatcher*>(this);
};

} // namespace tavelo
