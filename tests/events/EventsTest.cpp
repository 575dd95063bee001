#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/DisplayObject.h"
#include "support/Sandbox.h"

namespace tavelo::test {
namespace {

constexpr EventType PING = "ping";

struct Counter : QObject {
    int count = 0;
    int otherCount = 0;
    void add() { ++count; }
    void addOther() { ++otherCount; }
};

struct Events : testing::Test, QObject {
    std::unique_ptr<DisplayObject> root = std::make_unique<DisplayObject>();
    DisplayObject* parent = root->add<DisplayObject>();
    DisplayObject* child = parent->add<DisplayObject>();
    QStringList heard;

    void record(DisplayObject* object, const QString& name) {
        object->addEventListener(PING, this, [this, name] { heard.append(name); });
    }
};

TEST_F(Events, BubbleOnlyWhenAskedAndUntilStopped) {
    record(child, "child");
    record(parent, "parent");
    record(root.get(), "root");

    child->dispatchEvent(Event(PING));
    EXPECT_EQ(std::exchange(heard, {}), QStringList({"child"}));
    child->dispatchEvent(Event(PING, Bubbles::Yes));
    EXPECT_EQ(std::exchange(heard, {}), QStringList({"child", "parent", "root"}));

    parent->addEventListener(PING, this, [](const Event& event) { event.stopPropagation(); });
    child->dispatchEvent(Event(PING, Bubbles::Yes));
    EXPECT_EQ(heard, QStringList({"child", "parent"}));
}

TEST_F(Events, AListenerIsAddedOnceAndEndsWithItsReceiver) {
    auto counter = std::make_unique<Counter>();
    child->addEventListener(PING, counter.get(), &Counter::add);
    child->addEventListener(PING, counter.get(), &Counter::add);
    child->addEventListener(PING, counter.get(), &Counter::addOther);
    child->addEventListener(PING, counter.get(), [this] { heard.append("function"); });
    child->dispatchEvent(Event(PING));
    child->removeEventListener(PING, counter.get(), &Counter::add);
    child->dispatchEvent(Event(PING));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(counter->otherCount, 2);

    counter.reset();
    child->dispatchEvent(Event(PING));
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(Events, AListenerMayRemoveItselfAndOthersAndAddNewOnes) {
    Counter removed;
    Counter added;
    QObject once;
    child->addEventListener(PING, &once, [&, name = QString("once")] {
        child->removeEventListeners(&once);
        child->removeEventListeners(&removed);
        child->addEventListener(PING, &added, &Counter::add);
        heard.append(name);
    });
    child->addEventListener(PING, &removed, &Counter::add);

    child->dispatchEvent(Event(PING));
    EXPECT_EQ(added.count, 0);
    child->dispatchEvent(Event(PING));
    EXPECT_EQ(heard, QStringList({"once"}));
    EXPECT_EQ(removed.count, 0);
    EXPECT_EQ(added.count, 1);
}

TEST_F(Events, AListenerMayDestroyTheSenderAndItsParent) {
    child->addEventListener(PING, this, [this] { const std::unique_ptr<DisplayObject> doomed(parent); });
    record(child, "child");
    record(parent, "parent");
    root->addEventListener(PING, this, [this](const Event& event) { heard.append(event.target() ? "alive" : "gone"); });

    child->dispatchEvent(Event(PING, Bubbles::Yes));
    EXPECT_EQ(heard, QStringList({"gone"}));
}

TEST_F(Events, ARelayKeepsThePayloadAndLeavesTheFirstDeliveryAlone) {
    DisplayObject relay;
    QList<EventDispatcher*> targets;
    const auto hear = [&](const TaveloEvent& event) {
        heard.append(event.hasObject() ? event.object<LanguagePayload>().language : "none");
        targets.append(event.target());
    };
    parent->addEventListener(PING, this, [&](const Event& event) { relay.dispatchEvent(event); });
    relay.addEventListener(PING, this, hear);
    root->addEventListener(PING, this, hear);

    child->dispatchEvent(TaveloEvent(PING, LanguagePayload{"en"}, Bubbles::Yes));
    child->dispatchEvent(Event(PING, Bubbles::Yes));
    EXPECT_EQ(heard, QStringList({"en", "en", "none", "none"}));
    EXPECT_EQ(targets, (QList<EventDispatcher*>{&relay, child, &relay, child}));
}

} // namespace
} // namespace tavelo::test
