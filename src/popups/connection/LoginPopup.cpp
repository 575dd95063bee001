/*
 * Builds the form once and reuses it: each showing empties the user field, puts the focus in the
 * form and asks for the stored credentials, and each removal empties the password. Enter in either
 * field and the button all lead to `signIn`, which hands the typed values to the owner in an event
 * and changes nothing in the form. The check box is two buttons of which one shows at a time, and
 * `setChecked` keeps them in step with the flag.
 */
#include "popups/connection/LoginPopup.h"

#include "events/TaveloEvent.h"
#include "net/Credentials.h"
#include "platform/display/Stage.h"
#include "platform/kit/Label.h"
#include "platform/kit/TextInput.h"
#include "platform/system/Runtime.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal ROW_HEIGHT = 160 * SCALE;

} // namespace

LoginPopup::LoginPopup() : LayoutGroup({}, Anchors::fill()) {
    auto* column = add<LayoutGroup>(StyleName(), Anchors::center());
    column->setLayout(VerticalLayout{.gap = 40 * SCALE, .horizontalAlign = Align::Center});
    column->add<Label>(TaveloTheme::NET_CONNECTION_LOGIN_HEADER_LABEL)
        ->setText(Localization::getWord("connection_login_header"));
    _userField = addField(column, "connection_login_user");
    _passwordField = addField(column, "connection_login_password");
    _passwordField->setEcho(TextInput::Echo::Masked);
    addCheckRow(column);
    addRegistrationLine(column);

    auto* exit = add<Button>(TaveloTheme::BOOKSHELF_BUTTON_CLOSE, Anchors{.top = 0, .right = 0});
    exit->setLabel(Localization::getWord("button_exit"));
    exit->addEventListener(Event::TRIGGERED, &Runtime::current(), &Runtime::requestExit);

    addEventListener(Event::ADDED_TO_STAGE, this, &LoginPopup::onAddedToStage);
    // The password is not kept in a form that nobody sees.
    addEventListener(Event::REMOVED_FROM_STAGE, _passwordField, [this] { _passwordField->setText({}); });
}

void LoginPopup::setChecked(bool checked) {
    _checked = checked;
    _checkOn->setVisible(checked);
    _checkOff->setVisible(!checked);
}

TextInput* LoginPopup::addField(LayoutGroup* column, const QString& placeholderWord) {
    auto* field = column->add<TextInput>(TaveloTheme::NET_CONNECTION_LOGIN_TEXT_INPUT);
    field->setSize(1000 * SCALE, ROW_HEIGHT);
    field->setPlaceholder(Localization::getWord(placeholderWord));
    field->addEventListener(TextInput::ENTER, this, &LoginPopup::signIn);
    return field;
}

void LoginPopup::addCheckRow(LayoutGroup* column) {
    auto* row = column->add<LayoutGroup>();
    row->setLayout(HorizontalLayout{.gap = 20 * SCALE, .verticalAlign = Align::Center});

    // Both buttons lie in one group without a layout, so they share a place, and either of them
    // flips the flag.
    auto* check = row->add<LayoutGroup>();
    _checkOn = check->add<Button>(TaveloTheme::NET_CONNECTION_LOGIN_CHECKED_BUTTON);
    _checkOff = check->add<Button>(TaveloTheme::NET_CONNECTION_LOGIN_UNCHECKED_BUTTON);
    for (Button* button : {_checkOn, _checkOff}) {
        button->setSize(ROW_HEIGHT, ROW_HEIGHT);
        button->addEventListener(Event::TRIGGERED, this, [this] { setChecked(!_checked); });
    }
    // Needed once both buttons exist: until then neither is hidden, and the two would show on top
    // of each other.
    setChecked(true);

    auto* label = row->add<Label>(TaveloTheme::NET_CONNECTION_LOGIN_CHECK_BOX_LABEL);
    label->setWidth(500 * SCALE);
    label->setPadding(20 * SCALE);
    label->setText(Localization::getWord("connection_login_save_password"));

    auto* button = row->add<Button>(TaveloTheme::NET_CONNECTION_PURPLE_BUTTON);
    button->setSize(300 * SCALE, ROW_HEIGHT);
    button->setLabel(Localization::getWord("connection_login_button"));
    button->addEventListener(Event::TRIGGERED, this, &LoginPopup::signIn);
}

void LoginPopup::addRegistrationLine(LayoutGroup* column) {
    // The link is finished markup put into the translated sentence, so the label has to read its
    // text as HTML. `/register` is added to the host as it stands, so a host ending in a slash
    // would give two.
    const QString link = "<font color='#ff0000'><a href='" + Global::settings.host + "/register'>" +
                         Localization::getWord("connection_login_message_link") + "</a></font>";
    auto* line = column->add<Label>();
    line->setWidth(960 * SCALE);
    line->setTextFormat(TextFormats::regular(34, TextFormats::WHITE));
    line->setWordWrap(true);
    line->setMarkup(TextBlock::Markup::Html);
    line->setText(Localization::getWord("connection_login_message", link));
}

void LoginPopup::onAddedToStage() {
    // Has to come before the credentials are asked for: a name left from the last showing would
    // count as typed and keep the stored ones out.
    _userField->setText({});
    stage()->focusFirstTextEditor(*this);
    // The answer may also come after the form has been removed; the `stage()` test then keeps the
    // password out of a hidden form.
    Credentials::readStored(this, [this](const std::optional<Credentials>& stored) {
        // A keychain can take its time, and what the user has typed by then stays.
        if (stored && stage() && _userField->text().isEmpty() && _passwordField->text().isEmpty())
            fillIn(*stored);
    });
}

void LoginPopup::fillIn(const Credentials& stored) {
    setChecked(stored.saveCredentials);
    _userField->setText(stored.user);
    _passwordField->setText(stored.password);
}

// Does nothing while either field is empty. The text is passed as typed, so a space around the
// name counts: the offline check in `SignInChain` compares it exactly with the stored name.
void LoginPopup::signIn() {
    const Credentials typed{_userField->text(), _passwordField->text(), _checked};
    if (!typed.user.isEmpty() && !typed.password.isEmpty())
        dispatchEvent(TaveloEvent(TaveloEvent::NET_LOGIN, typed));
}

} // namespace tavelo
