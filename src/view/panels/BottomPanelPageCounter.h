// Shows where the reader is, and takes the number of a page to go to. When the entry ends, by Enter or by a touch
// elsewhere, a page of the book raises the bubbling `GOTO_PAGE`.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class Button;
class TextInput;

class BottomPanelPageCounter : public LayoutGroup {
    Q_OBJECT

public:
    BottomPanelPageCounter();

    /// It is out of sight while a number is being typed.
    void setLabel(const QString& label);

private:
    void commit();

    Button* _button;
    TextInput* _input;
};

} // namespace tavelo
