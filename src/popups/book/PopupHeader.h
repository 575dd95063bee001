// The band along the top of the book's popups: a title, and the close button at its right end. It is as high as that
// button, 100 design units.
#pragma once

#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/kit/LayoutGroup.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

class PopupHeader {
public:
    static constexpr qreal HEIGHT = 100 * TaveloTheme::scale;

    explicit PopupHeader(LayoutGroup& popup);

    LayoutGroup* band() const { return _band; }
    Button* closeButton() const { return _closeButton; }
    Label* title() const { return _title; }

    /// Adds a button between the title and those already at the right end.
    template <std::derived_from<Button> T>
    T* addButton(StyleName style) {
        T* button = _band->add<T>(style, Anchors{.top = 0, .right = nextTo(_rightmost)});
        _rightmost = button;
        _title->setAnchor(&Anchors::right, nextTo(button));
        return button;
    }

private:
    LayoutGroup* _band;
    Button* _closeButton;
    Label* _title;
    Button* _rightmost;
};

} // namespace tavelo
