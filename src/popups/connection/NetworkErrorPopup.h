// The message over the whole window that tells of a failed connection. Its OK button removes it at once.
#pragma once

#include "popups/connection/ErrorMessage.h"

namespace tavelo {

class NetworkErrorPopup : public LayoutGroup, public ErrorMessage {
    Q_OBJECT

public:
    NetworkErrorPopup();
};

} // namespace tavelo
