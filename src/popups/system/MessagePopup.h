// A title, a short message and an OK button that closes it.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Label;

class MessagePopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    MessagePopup();

    void setTitle(const QString& title);
    void setMessage(const QString& message);

private:
    Label* _headerLabel;
    Label* _messageLabel;
};

} // namespace tavelo
