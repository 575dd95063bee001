// The sign-in form, over the whole window. It raises `NET_LOGIN` with the `Credentials`, and stays until its owner
// removes it. Each time it is shown it starts afresh, from the stored credentials if there are any.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class Button;
class TextInput;
struct Credentials;

class LoginPopup : public LayoutGroup {
    Q_OBJECT

public:
    LoginPopup();

    /// The choice to save the password.
    bool checked() const { return _checked; }
    void setChecked(bool checked);

private:
    TextInput* addField(LayoutGroup* column, const QString& placeholderWord);
    void addCheckRow(LayoutGroup* column);
    void addRegistrationLine(LayoutGroup* column);

    void onAddedToStage();
    void fillIn(const Credentials& stored);
    void signIn();

    bool _checked = true;
    TextInput* _userField;
    TextInput* _passwordField;
    Button* _checkOn;
    Button* _checkOff;
};

} // namespace tavelo
