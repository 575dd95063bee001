// The box that tells of a refused sign-in. Its OK button closes it.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Button;
class Label;

class InvalidLoginPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    InvalidLoginPopup();

    void setText(const QString& text);
    void setOkText(const QString& text);

private:
    Label* _message;
    Button* _okButton;
};

} // namespace tavelo
