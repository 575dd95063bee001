/*
 * Steps the running jobs once a frame, driven by a timer or by hand through `advance`. A `Ticker`
 * shares its job with the clock and ends it by a flag; the clock drops flagged jobs after the
 * frame and stops its timer when none is left. One clock must exist before a ticker starts.
 */
#include "platform/display/FrameClock.h"

#include <algorithm>
#include <utility>

namespace tavelo {
namespace {

constexpr std::chrono::milliseconds FRAME_INTERVAL{16};
constexpr double FRAME_SECONDS = std::chrono::duration<double>(FRAME_INTERVAL).count();

FrameClock* currentClock = nullptr;

} // namespace

FrameClock::FrameClock(Drive drive) : _drive(drive) {
    Q_ASSERT(!currentClock);
    currentClock = this;
    _age.start();
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setInterval(FRAME_INTERVAL);
    _timer.callOnTimeout([this] {
        const double previous = std::exchange(_lastFrameTime, now());
        runFrame(_lastFrameTime - previous);
    });
}

FrameClock::~FrameClock() {
    currentClock = nullptr;
}

FrameClock& FrameClock::current() {
    Q_ASSERT(currentClock);
    return *currentClock;
}

double FrameClock::now() const {
    return _drive == Drive::Manual ? _manualTime : double(_age.nsecsElapsed()) / 1e9;
}

// Cuts the time into frames: 0.04 seconds run as 0.016, 0.016 and 0.008. While paused, manual time
// goes on but no job runs.
void FrameClock::advance(double seconds) {
    while (seconds > 0) {
        const double frame = std::min(seconds, FRAME_SECONDS);
        seconds -= frame;
        _manualTime += frame;
        if (!_paused)
            runFrame(frame);
    }
}

void FrameClock::setPaused(bool paused) {
    _paused = paused;
    updateTimer();
}

bool FrameClock::isTicking() const {
    return !_paused && std::ranges::any_of(_jobs, [](const auto& job) { return !job->stopped; });
}

void FrameClock::schedule(std::shared_ptr<Job> job) {
    _jobs.push_back(std::move(job));
    updateTimer();
}

void FrameClock::runFrame(double seconds) {
    // What a job starts begins with the next frame.
    for (const auto& job : std::vector(_jobs)) {
        // An earlier job of this same frame may have stopped it.
        if (!job->stopped)
            job->step(seconds);
    }
    std::erase_if(_jobs, [](const auto& job) { return job->stopped; });
    updateTimer();
}

void FrameClock::updateTimer() {
    if (_drive == Drive::Manual || !isTicking()) {
        _timer.stop();
    } else if (!_timer.isActive()) {
        // Without this the first step would contain the whole time that the timer stood still.
        _lastFrameTime = now();
        _timer.start();
    }
}

void Ticker::start(std::function<void(double)> step) {
    stop();
    _job = std::make_shared<FrameClock::Job>(FrameClock::Job{std::move(step)});
    FrameClock::current().schedule(_job);
}

void Ticker::stop() {
    if (const auto job = std::exchange(_job, nullptr))
        job->stopped = true;
}

std::function<bool()> Ticker::watch() const {
    // Holds the job, not the ticker; a new `start` makes another job, so the old answer turns
    // false.
    return [job = _job] { return job && !job->stopped; };
}

} // namespace tavelo
