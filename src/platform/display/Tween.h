// Changes over time, on the frame clock. See `Ticker` for how they start and stop.
#pragma once

#include "platform/display/FrameClock.h"

#include <QEasingCurve>

namespace tavelo {

class Tween {
public:
    /// Gets the eased progress: 0 at once, then on every frame, and 1 on the last.
    using Update = std::function<void(qreal)>;

    /// A tween that is stopped or replaced never calls `complete`.
    void start(double seconds, const QEasingCurve& easing, const Update& update, std::function<void()> complete = {});
    /// Runs from 0 to 1 at constant speed, over and over.
    void repeat(double seconds, const Update& update);
    void stop() { _ticker.stop(); }
    bool isRunning() const { return _ticker.isRunning(); }

private:
    Ticker _ticker;
};

class DelayedCall {
public:
    void start(double seconds, std::function<void()> call) {
        _wait.start(
            seconds, QEasingCurve::Linear, [](qreal) {}, std::move(call));
    }
    void stop() { _wait.stop(); }

private:
    Tween _wait;
};

} // namespace tavelo
