// The one clock behind everything that moves. Its timer runs only while something does.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace tavelo {

class FrameClock {
public:
    /// With `Manual`, time passes only in `advance`.
    enum class Drive { RealTime, Manual };

    explicit FrameClock(Drive drive = Drive::RealTime);
    ~FrameClock();
    Q_DISABLE_COPY_MOVE(FrameClock)

    static FrameClock& current();

    /// Seconds since the clock was made, for telling how far apart two inputs are.
    double now() const;
    /// Runs the frames of that much time, at once.
    void advance(double seconds);

    /// While the clock is paused, tweens and delayed calls wait where they are.
    void setPaused(bool paused);
    bool isTicking() const;

private:
    friend class Ticker;

    struct Job {
        std::function<void(double)> step;
        bool stopped = false;
    };

    void schedule(std::shared_ptr<Job> job);
    void runFrame(double seconds);
    void updateTimer();

    const Drive _drive;
    std::vector<std::shared_ptr<Job>> _jobs;
    QTimer _timer;
    QElapsedTimer _age;
    double _manualTime = 0;
    double _lastFrameTime = 0;
    bool _paused = false;
};

/// Calls a function on every frame. Like `Tween` and `DelayedCall` it is meant as a member of what it moves: it stops
/// when that is destroyed, a new `start` replaces the old one, and its function may do either.
class Ticker {
public:
    Ticker() = default;
    ~Ticker() { stop(); }
    Q_DISABLE_COPY_MOVE(Ticker)

    /// `step` gets the seconds since the last frame.
    void start(std::function<void(double)> step);
    void stop();
    bool isRunning() const { return bool(_job); }

    /// Tells the running function whether this very run is still on, even if the ticker has been destroyed.
    std::function<bool()> watch() const;

private:
    std::shared_ptr<FrameClock::Job> _job;
};

} // namespace tavelo
