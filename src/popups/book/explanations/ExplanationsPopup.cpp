/*
 * Builds the frame that the explanation popups fill. Being the base constructor, it has run before
 * a derived one starts, so `header()`, `titleLabel()` and `closeButton()` can be used there at
 * once.
 */
#include "popups/book/explanations/ExplanationsPopup.h"

#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

ExplanationsPopup::ExplanationsPopup(const QString& title) {
    constexpr qreal scale = TaveloTheme::scale;
    constexpr qreal rim = 10 * scale;
    constexpr qreal margin = 20 * scale;

    add<LayoutGroup>(TaveloTheme::POPUP_EXPLANATIONS_GREY_BG, Anchors::fill());
    _header = add<LayoutGroup>(TaveloTheme::POPUP_EXPLANATIONS_MAGENTA_DARK_BG,
                               Anchors{.top = rim, .left = rim, .right = rim});

    // Made before the title, whose right edge is anchored to it. It is pinned above and below, so
    // a popup with a taller header gives it other anchors, as the rating popup does.
    auto* close = _close = _header->add<Button>(TaveloTheme::POPUP_EXPLANATIONS_CLOSE_BUTTON,
                                                Anchors{.top = margin, .right = margin, .bottom = margin});
    close->addEventListener(Event::TRIGGERED, this, &ExplanationsPopup::onClose);

    auto* label = _title = _header->add<Label>(TaveloTheme::POPUP_EXPLANATIONS_TITLE_LABEL,
                                               Anchors{.left = 0, .right = nextTo(close), .centerY = 0});
    label->setPadding({15 * scale, 0, 15 * scale, 0});
    label->setWordWrap(true);
    label->setText(title);
}

void ExplanationsPopup::onClose() {
    removeFromParentWithAnimation();
    dispatchEvent(TaveloEvent(TaveloEvent::CANCEL));
}

} // namespace tavelo
