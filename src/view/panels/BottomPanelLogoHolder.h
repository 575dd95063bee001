// The logo in the free middle of the bottom bar: centred, and shrunk where there is too little room.
#pragma once

#include "platform/kit/Control.h"

namespace tavelo {

class Image;

class BottomPanelLogoHolder : public Control {
    Q_OBJECT

public:
    BottomPanelLogoHolder();

protected:
    void layout() override;

private:
    Image* _logo;
};

} // namespace tavelo
