// A question with two answers. Both close it; yes also raises `CANCEL`.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Button;
class Label;

class CancelBookDownloadYesNoPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    struct Texts {
        QString text;
        QString text_yes;
        QString text_no;
    };

    CancelBookDownloadYesNoPopup();

    void setInfo(const Texts& texts);
    void setText(const QString& text);

private:
    Label* _message;
    Button* _yesButton;
    Button* _noButton;
};

} // namespace tavelo
