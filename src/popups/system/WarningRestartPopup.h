// Says that a changed setting takes effect at the next start.
#pragma once

#include "popups/system/MessagePopup.h"

namespace tavelo {

class WarningRestartPopup : public MessagePopup {
    Q_OBJECT

public:
    WarningRestartPopup();
};

} // namespace tavelo
