// The upright volume slider of the audio and video popups. A tap on it sets the level where the tap ended, and the fill
// hangs from the top down to there. It raises `TaveloEvent::UPDATE_MEDIA_VOLUME` {volume} (a `MediaVolumePayload`).
#pragma once

#include "platform/display/Touch.h"
#include "platform/kit/Button.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class VideoVolumeBar : public LayoutGroup {
    Q_OBJECT

public:
    static constexpr qreal FILL_TOP = 10;
    static constexpr qreal FILL_HEIGHT = 242;
    /// A tap above this counts as silence.
    static constexpr qreal SILENT_BELOW = 6;
    /// The part of the fill's texture above its first visible line.
    static constexpr qreal FILL_OFFSET = 9;

    VideoVolumeBar();

    /// The level that a tap `y` units below the top of the bar gives.
    static double levelAt(qreal y);
    double volume() const { return _volume; }

private:
    void onTouch(const TouchEvent& event);
    void showLevel(double level);

    Button* _background;
    Button* _fill;
    Texture _fillTexture;
    double _volume = 1;
};

} // namespace tavelo
