/*
 * Builds the search bar above the hits and turns its controls into one event. The find button and
 * the enter key both run search(), which sends the field's text as it stands. Cancel empties the
 * field and takes the same path.
 */
#include "view/panels/library/tabs/SearchTab.h"

#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

SearchTab::SearchTab() : ListTab(TaveloTheme::SEARCH_LIST) {
    constexpr qreal scale = TaveloTheme::scale;
    constexpr qreal margin = 15 * scale;

    // The light background takes no touches. The bar behind it does, so that they never reach the page.
    auto* bar = add<LayoutGroup>(TaveloTheme::GREEN_PANEL, Anchors{.top = 0, .left = 0, .right = 0});
    bar->add<Button>(TaveloTheme::GREEN_BUTTON, Anchors::fill());
    list()->setAnchor(&Anchors::top, nextTo(bar));

    // Laid out from the right edge: cancel, find, then the field in the width that is left. Each
    // is an anchor for the next, so they are made in this order.
    auto* cancelButton =
        bar->add<Button>(TaveloTheme::SEARCH_CANCEL_BUTTON, Anchors{.top = 18 * scale, .right = 6 * scale});
    auto* searchButton = bar->add<Button>(TaveloTheme::SEARCH_FIND_BUTTON,
                                          Anchors{.top = 18 * scale, .right = nextTo(cancelButton, 6 * scale)});
    _linkTextInput = bar->add<TextInput>(
        TaveloTheme::SEARCH_ONE_LINE_INPUT,
        Anchors{.top = margin, .left = margin, .right = nextTo(searchButton, 7 * scale), .bottom = margin});
    _linkTextInput->setPadding(margin);

    _linkTextInput->addEventListener(TextInput::ENTER, this, &SearchTab::search);
    searchButton->addEventListener(Event::TRIGGERED, this, &SearchTab::search);
    cancelButton->addEventListener(Event::TRIGGERED, this, &SearchTab::cancel);
}

void SearchTab::search() {
    dispatchEvent(TaveloEvent(TaveloEvent::SEARCH, SearchPayload{_linkTextInput->text()}, Bubbles::Yes));
}

void SearchTab::cancel() {
    // Emptied first, because search() reads the field: the event then carries an empty text.
    _linkTextInput->setText({});
    search();
}

} // namespace tavelo
