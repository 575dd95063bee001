// The box that tells of a refused sign-in. Its OK button closes it.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"
#include "popups/connection/ErrorMessage.h"

namespace tavelo {

class InvalidLoginPopup : public BaseAnimatedPopup, public ErrorMessage {
    Q_OBJECT

public:
    InvalidLoginPopup();
};

} // namespace tavelo
