#include "view/panels/BottomPanelPageCounter.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/Stage.h"
#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

namespace tavelo {

BottomPanelPageCounter::BottomPanelPageCounter()
    : _button(add<Button>(TaveloTheme::PAGE_COUNTER_BUTTON)),
      _input(add<TextInput>(TaveloTheme::PAGE_COUNTER_INPUT, Anchors::fill())) {
    setLabel("-");
    _input->addEventListener(TextEditor::FOCUS_IN, this, [this] { _button->setLabelVisible(false); });
    _input->addEventListener(TextEditor::FOCUS_OUT, this, &BottomPanelPageCounter::commit);
    _input->addEventListener(TextInput::ENTER, this, [this] {
        if (_input->isFocused())
            stage()->clearTextFocus();
    });
}

void BottomPanelPageCounter::setLabel(const QString& label) {
    _button->setLabel(label);
}

void BottomPanelPageCounter::commit() {
    // A number too large for an int reads as 0.
    const int page = _input->text().toInt();
    _input->setText({});
    // Also for a good number: it may be the page that is already shown, and then no new label comes.
    _button->setLabelVisible(true);
    if (page >= 1 && page <= Global::MAX_PAGE)
        dispatchEvent(TaveloEvent(TaveloEvent::GOTO_PAGE, PagePayload{page}, Bubbles::Yes));
}

} // namespace tavelo
