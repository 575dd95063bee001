/*
 * Drives a stage through tree changes, touches and timed calls and checks what the listeners hear.
 * DisplayTree logs arrivals and departures in one ordered list and tests who destroys an object.
 * Touches lays a small quad over a large one, records the touches that reach either, and runs its
 * tests once for the mouse and once for a finger. The Clock tests move time on with advance and
 * watch tweens and delayed calls finish, get replaced or die in their own callbacks.
 */
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "support/Screen.h"

namespace tavelo::test {
namespace {

struct DisplayTree : StageTest {
    QStringList heard;

    void watch(DisplayObject* object, const QString& name) {
        object->addEventListener(Event::ADDED_TO_STAGE, &window, [this, name] { heard.append('+' + name); });
        object->addEventListener(Event::REMOVED_FROM_STAGE, &window, [this, name] { heard.append('-' + name); });
    }
};

TEST_F(DisplayTree, ASubtreeHearsOfTheStageOnceEvenWhenListenersRearrangeIt) {
    auto* group = stage().make<DisplayObject>();
    auto* moved = group->add<DisplayObject>();
    auto* doomed = group->add<DisplayObject>();
    watch(group, "group");
    watch(moved, "moved");
    watch(doomed, "doomed");
    // Changes the subtree while the arrival event is travelling through it: moved goes under a new
    // holder, then doomed dies as the unique_ptr leaves scope. The expected log has one +moved and
    // no +doomed.
    group->addEventListener(Event::ADDED_TO_STAGE, group, [&] {
        const std::unique_ptr<DisplayObject> destroyed(doomed);
        auto* holder = group->add<DisplayObject>();
        holder->addChild(moved);
    });

    stage().addChild(group);
    // Adding the group again must raise no second arrival; the listener above would otherwise
    // delete doomed twice.
    stage().addChild(group);
    group->removeFromParent();
    EXPECT_EQ(heard, QStringList({"+group", "+moved", "-group", "-moved"}));
}

TEST_F(DisplayTree, AParentDestroysWhatItOwnsAndLetsGoOfTheRest) {
    auto* owner = stage().add<DisplayObject>();
    auto* host = stage().add<DisplayObject>();
    const QPointer owned = host->add<DisplayObject>();
    // The owner makes the guest but the host displays it, so the host's end just takes it off the
    // stage, while the owner's end destroys it wherever it is shown.
    const QPointer guest = owner->make<DisplayObject>();
    host->addChild(guest);

    host->dispose();
    settle();
    EXPECT_FALSE(owned);
    ASSERT_TRUE(guest);
    EXPECT_FALSE(guest->stage());

    stage().addChild(guest);
    owner->dispose();
    settle();
    EXPECT_FALSE(guest);
    EXPECT_TRUE(stage().displayChildren().isEmpty());
}

struct Touches : StageTest, testing::WithParamInterface<TouchDevice> {
    // Members are built in this order, so front lies over back and takes the touches from 0 to 100
    // on both axes.
    Quad* back = stage().add<Quad>(QSizeF(400, 400), Qt::red);
    Quad* front = stage().add<Quad>(QSizeF(100, 100), Qt::blue);
    QList<Touch> onFront;
    QList<Touch> onBack;

    Touches() {
        useDevice(GetParam());
        front->addEventListener(TouchEvent::TOUCH, front, [this](const TouchEvent& e) { keep(onFront, e.touch()); });
        back->addEventListener(TouchEvent::TOUCH, back, [this](const TouchEvent& e) { keep(onBack, e.touch()); });
    }

    // Leaves out Hover and Left, so that sizes and last() in the tests refer to the pressed part
    // of a touch, up to its Ended or Cancelled.
    static void keep(QList<Touch>& touches, const Touch& touch) {
        if (touch.phase != TouchPhase::Hover && touch.phase != TouchPhase::Left)
            touches.append(touch);
    }
};

INSTANTIATE_TEST_SUITE_P(, Touches, testing::Values(TouchDevice::Mouse, TouchDevice::Finger));

TEST_P(Touches, KeepTheirTargetToTheEnd) {
    drag({50, 50}, {300, 300});
    EXPECT_TRUE(onBack.isEmpty());
    // One Began, ten records in between and one Ended, although the drag leaves front after 50
    // units and ends over back.
    ASSERT_EQ(onFront.size(), 12);
    EXPECT_EQ(onFront.first().phase, TouchPhase::Began);
    EXPECT_EQ(onFront.first().device(), GetParam());
    EXPECT_EQ(onFront.last().phase, TouchPhase::Ended);
    EXPECT_EQ(onFront.last().position, QPointF(300, 300));
    EXPECT_FALSE(onFront.last().isTap());
}

TEST_P(Touches, CountTapsThatAreCloseInTimeAndPlace) {
    const auto countOfTapAt = [this](QPointF position, double pause) {
        advance(pause);
        tap(position);
        return onFront.last().tapCount;
    };
    // The second tap comes after 0.2 s and 2 units away on both axes, so it counts up; 0.4 s is
    // too late and (90, 90) too far, so both start again at 1.
    EXPECT_EQ(countOfTapAt({10, 10}, A_WHILE), 1);
    EXPECT_EQ(countOfTapAt({12, 12}, 0.2), 2);
    EXPECT_EQ(countOfTapAt({12, 12}, 0.4), 1);
    EXPECT_EQ(countOfTapAt({90, 90}, 0.1), 1);
}

TEST_P(Touches, PassThroughWhatIsUntouchableHiddenOrClipped) {
    auto* clip = stage().add<DisplayObject>();
    clip->setSize(20, 20);
    // The tap at (50, 50) is inside front but outside this 20 by 20 parent, so clipping alone
    // hides front there. Three ways with a Began and an Ended each make the 6 records on back.
    clip->addChild(front);
    const std::function<void(bool)> ways[] = {
        [&](bool on) { clip->setTouchable(!on); },
        [&](bool on) { clip->setVisible(!on); },
        [&](bool on) { clip->setClipsContent(on); },
    };
    for (const auto& letThrough : ways) {
        letThrough(true);
        tap(QPointF(50, 50));
        letThrough(false);
    }
    EXPECT_EQ(onBack.size(), 6);
    EXPECT_TRUE(onFront.isEmpty());
}

TEST_P(Touches, SurviveTheLossOfTheirTarget) {
    press({50, 50});
    front->removeFromParent();
    release({50, 50});
    EXPECT_EQ(onFront.last().phase, TouchPhase::Cancelled);

    // Deletes back from within its own touch event. The rest of the drag has to go on without a
    // target, as a second call would delete back again.
    back->addEventListener(TouchEvent::TOUCH, back, [this] { const std::unique_ptr<Quad> doomed(back); });
    drag({200, 200}, {50, 50});
    EXPECT_EQ(stage().objectAt({50, 50}), &stage());
}

using Clock = StageTest;

TEST_F(Clock, ATweenEasesToItsEndAndThenTheClockRests) {
    Tween tween;
    // Starts outside 0 to 1, so that the 0 checked below proves that start itself makes the first
    // update.
    qreal value = -1;
    int completions = 0;
    tween.start(
        0.5, QEasingCurve::OutCubic, [&](qreal t) { value = t; }, [&] { ++completions; });
    EXPECT_EQ(value, 0);
    advance(0.25);
    // Halfway through, OutCubic gives 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_NEAR(value, 0.875, 1e-6);
    advance(0.25);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(FrameClock::current().isTicking());
}

TEST_F(Clock, WhatIsReplacedOrDestroyedNeverCompletes) {
    QStringList calls;
    DelayedCall replaced;
    replaced.start(0.1, [&] { calls.append("replaced"); });
    // Starting again drops the first call. This callback restarts its own object while it runs,
    // and the chained call comes due at 0.3 s.
    replaced.start(0.2, [&] { replaced.start(0.1, [&] { calls.append("chained"); }); });

    auto doomed = std::make_unique<Tween>();
    doomed->start(
        0.1, QEasingCurve::Linear,
        [&](qreal t) {
            // The last update comes before the completion, so a tween destroyed here must not go
            // on to call it.
            if (t == 1)
                doomed.reset();
        },
        [&] { calls.append("destroyed"); });
    advance(A_WHILE);
    EXPECT_EQ(calls, QStringList({"chained"}));
}

} // namespace
} // namespace tavelo::test
