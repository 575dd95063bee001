#include "popups/book/PopupHeader.h"

#include "theme/TaveloTheme.h"

namespace tavelo {

PopupHeader::PopupHeader(LayoutGroup& popup)
    : _band(popup.add<LayoutGroup>(TaveloTheme::POPUP_LIGHT_BG, Anchors{.top = 0, .left = 0, .right = 0})),
      _closeButton(_band->add<Button>(TaveloTheme::POPUP_BUTTON_CLOSE, Anchors{.top = 0, .right = 0})),
      _title(_band->add<Label>(TaveloTheme::POPUP_TITLE_LABEL,
                               Anchors{.top = 0, .left = 0, .right = nextTo(_closeButton), .bottom = 0})),
      _rightmost(_closeButton) {
    constexpr qreal margin = 15 * TaveloTheme::scale;
    _band->setHeight(HEIGHT);
    _title->setPadding({margin, 0, margin, 0});
    _title->setWordWrap(true);
    // A book's titles can be long, and the band keeps the height of its buttons.
    _title->setFitting(Label::Fitting::Shrink);
}

} // namespace tavelo
