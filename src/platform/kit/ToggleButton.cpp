/*
 * Flips a button's selection and, within a group, passes the single selected place from one button
 * to the next.
 */
#include "platform/kit/ToggleButton.h"

namespace tavelo {

void ToggleButton::setSelected(bool selected) {
    if (selected == _selected || (_group && _group->_selected == this))
        return;
    _selected = selected;
    update();

    const QPointer self(this);
    // The group names the new button first; otherwise the guard above would keep the former one
    // selected.
    if (selected && _group) {
        if (const QPointer former = std::exchange(_group->_selected, this))
            former->setSelected(false);
    }
    if (self)
        dispatchEvent(Event(Event::CHANGE));
}

void ToggleButton::trigger() {
    const QPointer self(this);
    Button::trigger();
    if (self)
        setSelected(!_selected);
}

void ToggleGroup::add(ToggleButton* button) {
    const bool select = !_selected || button->isSelected();
    // Cleared so that setSelected sees a change for a selected newcomer.
    button->_selected = false;
    button->_group = this;
    button->setSelected(select);
}

} // namespace tavelo
