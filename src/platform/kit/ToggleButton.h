// Buttons that stay down, alone or as a choice of one.
#pragma once

#include "platform/kit/Button.h"

namespace tavelo {

class ToggleGroup;

/// A tap raises `Event::TRIGGERED` first and flips the selection afterwards. Every change of the selection raises
/// `Event::CHANGE`.
class ToggleButton : public Button {
    Q_OBJECT

public:
    using Button::Button;

    bool isSelected() const { return _selected; }
    /// The selected member of a group is cleared only by selecting another.
    void setSelected(bool selected);

protected:
    bool looksSelected() const override { return _selected; }
    void trigger() override;

private:
    friend class ToggleGroup;

    bool _selected = false;
    QPointer<ToggleGroup> _group;
};

/// Keeps exactly one of its buttons selected, at first the one that was added first.
class ToggleGroup : public QObject {
    Q_OBJECT

public:
    void add(ToggleButton* button);
    ToggleButton* selected() const { return _selected; }

private:
    friend class ToggleButton;

    QPointer<ToggleButton> _selected;
};

} // namespace tavelo
