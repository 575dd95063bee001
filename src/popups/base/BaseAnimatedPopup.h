// The base of the popups that grow and fade in when they join the stage, and leave the same way.
#pragma once

#include "platform/display/Tween.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BaseAnimatedPopup : public LayoutGroup {
    Q_OBJECT

public:
    static constexpr qreal BEGIN_ALPHA = 0;
    static constexpr qreal BEGIN_SCALE = 0.75;
    static constexpr qreal END_ALPHA = 1;
    static constexpr qreal END_SCALE = 1;
    static constexpr double ANIMATION_DURATION = 0.25;

    BaseAnimatedPopup();

    /// The popup is not destroyed: its owner can show it again.
    void removeFromParentWithAnimation();

protected:
    void onAddedToStage();

private:
    void setClosing(bool closing);
    /// 0 is gone, 1 is shown.
    void setPresence(qreal presence);

    Tween _tween;
    bool _closing = false;
};

} // namespace tavelo
