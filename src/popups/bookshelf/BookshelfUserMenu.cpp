#include "popups/bookshelf/BookshelfUserMenu.h"

#include "events/TaveloEvent.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

#include <cmath>

namespace tavelo {
namespace {

constexpr qreal CELL = TaveloTheme::BUTTON_SIZE * TaveloTheme::scale;
/// The title bar covers the one button that still reaches into the window.
constexpr qreal TOP_WHEN_UP = -3 * CELL;
constexpr qreal TOP_WHEN_DOWN = CELL;
constexpr double SLIDE_SECONDS = 0.5;

constexpr struct {
    StyleName style;
    const char* word;
    EventType raised;
} ENTRIES[] = {
    {TaveloTheme::BOOKSHELF_BUTTON_LOGOUT, "button_bookshelf_logoff", TaveloEvent::NET_LOGOUT},
    {TaveloTheme::BOOKSHELF_BUTTON_DELETE, "button_bookshelf_delete", TaveloEvent::NET_DELETE},
    {TaveloTheme::BOOKSHELF_BUTTON_HOME, "button_bookshelf_home", TaveloEvent::NET_HOME},
    {TaveloTheme::BOOKSHELF_BUTTON_HELP, "button_bookshelf_help", TaveloEvent::NET_HELP},
};

} // namespace

BookshelfUserMenu::BookshelfUserMenu() : LayoutGroup({}, Anchors{.top = TOP_WHEN_UP, .right = 1.5 * CELL}) {
    setVisible(false);
    auto* column = add<LayoutGroup>(TaveloTheme::BUTTON_PANEL);
    column->setLayout(VerticalLayout{});
    for (const auto& entry : ENTRIES) {
        auto* button = column->add<Button>(entry.style);
        button->setLabel(Localization::getWord(entry.word));
        button->addEventListener(Event::TRIGGERED, this, [this, raised = entry.raised] {
            hide();
            dispatchEvent(Event(raised));
        });
    }
}

void BookshelfUserMenu::show() {
    setVisible(true);
    slide(TOP_WHEN_UP, TOP_WHEN_DOWN, [this] {
        setTouchable(true);
        _isHided = false;
    });
}

void BookshelfUserMenu::hide() {
    slide(TOP_WHEN_DOWN, TOP_WHEN_UP, [this] { _isHided = true; });
}

void BookshelfUserMenu::slide(qreal from, qreal targetTop, std::function<void()> arrived) {
    setTouchable(false);
    _tween.start(
        SLIDE_SECONDS, QEasingCurve::OutCubic,
        [=, this](qreal t) { setAnchor(&Anchors::top, std::lerp(from, targetTop, t)); }, std::move(arrived));
}

} // namespace tavelo
