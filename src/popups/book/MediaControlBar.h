// The bar along the bottom of the audio and video popups: play and pause in one place, the progress bar that a tap
// jumps on, the volume button and the time. It decides nothing: its owner hears what the user asks for.
#pragma once

#include "platform/kit/Button.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class ProgressBar;

/// `MediaControlBar::SEEK`: where the touch on the progress bar ended, as a share of its width. It is not limited to
/// 0 to 1.
struct SeekPayload {
    double fraction;
};

class MediaControlBar : public LayoutGroup {
    Q_OBJECT

public:
    static constexpr EventType PLAY = "mediaPlay";
    static constexpr EventType PAUSE = "mediaPause";
    static constexpr EventType VOLUME = "mediaVolume";
    static constexpr EventType SEEK = "mediaSeek";

    explicit MediaControlBar(Anchors anchors = {});

    /// Whole minutes and seconds, two digits each, and no hours: 83 s is "01:23", two hours "120:00".
    static QString timeString(double seconds);

    /// Shows the pause button while playing, and the play button else.
    void setPlaying(bool playing);
    /// The time text shows both times, one above the other.
    void setTimes(double currentTime, double totalTime);
    /// From 0 to 1.
    void setProgress(double progress);
    double progress() const;

private:
    void onProgressTouch(const TouchEvent& event);

    Button* _playButton;
    Button* _pauseButton;
    Button* _timeButton;
    Button* _volumeButton;
    ProgressBar* _progressBar;
};

} // namespace tavelo
