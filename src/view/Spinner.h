// A ring that turns for as long as it is on the stage.
#pragma once

#include "platform/display/Tween.h"
#include "platform/kit/Control.h"

namespace tavelo {

class Image;

class Spinner : public Control {
    Q_OBJECT

public:
    explicit Spinner(Anchors anchors);

private:
    void start();

    Image* _loadingCircle;
    Tween _tween;
};

} // namespace tavelo
