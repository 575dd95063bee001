// What the video popup asks of a player. A player raises `TaveloEvent::UPDATE_MEDIA_PROGRESS` {currentTime, totalTime}
// (a `MediaProgressPayload`, in seconds) as the video plays, and `Event::COMPLETE` at its end.
#pragma once

#include "platform/display/EventDispatcher.h"

#include <QString>

#include <optional>

namespace tavelo {

class IVideoPlayer : public EventDispatcher {
public:
    /// Prepares and starts the scrambled video of `file`. Where there is none, or it cannot be played, nothing plays.
    virtual void loadVideo(const std::optional<QString>& file) = 0;
    /// Stops, and lets go of all that `loadVideo` took.
    virtual void disposeVideo() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// A share of the video's duration.
    virtual void seek(double fraction) = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
};

} // namespace tavelo
