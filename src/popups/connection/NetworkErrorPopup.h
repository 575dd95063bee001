// The message over the whole window that tells of a failed connection. Its OK button removes it at once.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class Button;
class Label;

class NetworkErrorPopup : public LayoutGroup {
    Q_OBJECT

public:
    NetworkErrorPopup();

    void setText(const QString& text);
    void setOkText(const QString& text);

private:
    Label* _message;
    Button* _okButton;
};

} // namespace tavelo
