// A button with a skin for each state, a caption and an icon. It raises `Event::TRIGGERED` when a touch that began on
// it ends on it.
#pragma once

#include "platform/display/Touch.h"
#include "platform/kit/Control.h"
#include "platform/kit/TextBlock.h"

namespace tavelo {

/// How a button looks. A state without an entry of its own looks like `up`; a selected button without one looks like
/// `selected`, and failing that like `up`.
template <class T>
struct ButtonStates {
    T up{};
    std::optional<T> hover{};
    std::optional<T> down{};
    std::optional<T> selected{};
    std::optional<T> selectedDisabled{};
};

class Button : public Control {
    Q_OBJECT

public:
    explicit Button(StyleName styleName = {}, Anchors anchors = {});

    const QString& label() const { return _caption.text(); }
    /// A caption that is too wide for the button shrinks to fit.
    void setLabel(const QString& label);
    void setLabelVisible(bool visible);

    void setSkins(ButtonStates<Skin> skins);
    void setLabelFormats(ButtonStates<TextFormat> formats);
    const Skin& currentSkin() const { return current(_skins); }
    const TextFormat& currentLabelFormat() const { return current(_labelFormats); }

    /// The icon stands left of the caption, `gap` apart.
    void setIcon(Texture icon, qreal gap = 0);
    /// Icon and caption are centred across. `labelOffset` moves the caption down from where `align` puts it.
    void setVerticalAlign(Align align, qreal labelOffset = 0);
    /// A button that is smaller than this takes touches around itself too.
    void setMinimumTouchSize(QSizeF size) { _minimumTouchSize = size; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    virtual bool looksSelected() const { return false; }
    /// Called for a tap. The button may be gone when it returns.
    virtual void trigger();

    QSizeF contentSize(Constraint) const override;
    bool catchesTouch(QPointF point) const override;

private:
    enum class State { Up, Hover, Down };

    template <class T>
    const T& current(const ButtonStates<T>& states) const {
        if (looksSelected()) {
            const bool disabled = !isEnabled() && states.selectedDisabled;
            return disabled ? *states.selectedDisabled : states.selected ? *states.selected : states.up;
        }
        const std::optional<T>& own = _state == State::Down ? states.down : states.hover;
        return isEnabled() && _state != State::Up && own ? *own : states.up;
    }

    QSizeF captionSize() const;
    /// The width of the icon, with the gap where a caption follows it.
    qreal iconWidth() const;
    void onTouch(const TouchEvent& event);
    void setState(State state);
    void reset();

    ButtonStates<Skin> _skins;
    ButtonStates<TextFormat> _labelFormats;
    mutable TextBlock _caption;
    bool _labelVisible = true;
    Texture _icon;
    qreal _gap = 0;
    Align _verticalAlign = Align::Center;
    qreal _labelOffset = 0;
    QSizeF _minimumTouchSize{0, 0};

    State _state = State::Up;
    std::optional<int> _pressingTouch;
};

} // namespace tavelo
