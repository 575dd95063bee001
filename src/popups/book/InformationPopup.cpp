/*
 * Builds a dark panel with a header band and, beneath it, a text that scrolls up and down. The
 * owner fills in both through the two setters, in either order. Closing clears neither, so the
 * last title and text stay until they are set again.
 */
#include "popups/book/InformationPopup.h"

#include "platform/kit/ScrollContainer.h"
#include "popups/book/PopupHeader.h"
#include "theme/TaveloTheme.h"
#include "utils/HTMLTextParser.h"

namespace tavelo {

InformationPopup::InformationPopup() {
    constexpr qreal scale = TaveloTheme::scale;
    constexpr qreal margin = 10 * scale;

    add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill());
    const PopupHeader header(*this);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &InformationPopup::removeFromParentWithAnimation);
    _title = header.title();

    _scroller = add<ScrollContainer>(
        TaveloTheme::SCROLL_BAR,
        Anchors{.top = nextTo(header.band(), margin), .left = margin, .right = margin, .bottom = margin});
    _scroller->setDirections(Qt::Vertical);
    _scroller->setLayout(VerticalLayout{.horizontalAlign = Align::Stretch});
    _text = _scroller->content()->add<Label>(TaveloTheme::POPUP_INFO_LABEL);
    _text->setWordWrap(true);
    _text->setPadding(15 * scale);
}

void InformationPopup::setTitle(const QString& text) {
    _title->setText(text);
}

void InformationPopup::setInformation(const QString& html) {
    _text->setText(HTMLTextParser::parseHTML(html));
    // Without this, a reader who had scrolled down in the previous text would start the new one
    // partway.
    _scroller->setScrollPosition({0, 0});
}

} // namespace tavelo
