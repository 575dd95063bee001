// What the two popups that tell of a failure are made of: their background, a text, and an OK button below it.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class Button;
class Label;

class ErrorMessage {
public:
    void setText(const QString& text);
    void setOkText(const QString& text);

protected:
    /// Adds the controls to `popup`. The anchors and the height are those of the text.
    ErrorMessage(LayoutGroup& popup, Anchors anchors, qreal height);

    Label* messageLabel() const { return _message; }
    Button* okButton() const { return _okButton; }

private:
    Label* _message;
    Button* _okButton;
};

} // namespace tavelo
