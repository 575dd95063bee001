/*
 * Turns the frame times of a ticker into progress for a callback, either once with easing and an
 * end, or round and round.
 */
#include "platform/display/Tween.h"

#include <cmath>

namespace tavelo {
namespace {

/// Frames that add up to the duration must end the tween, whatever their rounding.
constexpr double TIME_TOLERANCE = 1e-9;

} // namespace

void Tween::start(double seconds, const QEasingCurve& easing, const Update& update, std::function<void()> complete) {
    _ticker.start([=, this, complete = std::move(complete), elapsed = 0.0](double frame) mutable {
        elapsed += frame;
        if (elapsed < seconds - TIME_TOLERANCE) {
            update(easing.valueForProgress(elapsed / seconds));
            return;
        }
        // The last update may stop or replace this tween, and then neither the stop nor `complete`
        // may follow.
        const auto isStillOn = _ticker.watch();
        update(1);
        if (!isStillOn())
            return;
        stop();
        if (complete)
            complete();
    });
    update(0);
}

void Tween::repeat(double seconds, const Update& update) {
    _ticker.start([=, elapsed = 0.0](double frame) mutable {
        // The remainder carries over: with 2 seconds, 1.9 plus a frame of 0.3 goes on at 0.2.
        elapsed = std::fmod(elapsed + frame, seconds);
        update(elapsed / seconds);
    });
    update(0);
}

} // namespace tavelo
