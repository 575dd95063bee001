/*
 * Builds the settings column and its two strips, and keeps what they show in step with the
 * options. A tap raises the button's event and, except for the two buttons that have a strip, also
 * hides the panel. Tablet mode and the explanations each have a pair of buttons, of which one is
 * offered at a time; a tap or a call from outside changes which.
 */
#include "view/panels/options/OptionsPanel.h"

#include "filesystem/OptionsSerializer.h"
#include "view/panels/base/Cells.h"
#include "view/panels/options/OptionsBackgroundChangePanel.h"
#include "view/panels/options/OptionsThemeChangePanel.h"

namespace tavelo {
namespace {

// Rows count from 0 at the top of the column: about 0, language 1, background 2, interface 3. They
// must follow the order of the calls in addColumn().
constexpr int BACKGROUND_ROW = 2;
constexpr int INTERFACE_ROW = 3;
constexpr int STRIP_CELLS = 2;

} // namespace

OptionsPanel::OptionsPanel()
    : SlidingPanel({.edge = &Anchors::bottom, .hidden = -7 * CELL, .shown = 0}),
      _themeStrip(add<OptionsThemeChangePanel>(INTERFACE_ROW, STRIP_CELLS)),
      _backgroundStrip(add<OptionsBackgroundChangePanel>(BACKGROUND_ROW, STRIP_CELLS)) {
    setWidth((1 + STRIP_CELLS) * CELL);
    // A strip is wider than the column that it slides behind.
    setClipsContent(true);
    addColumn();
}

void OptionsPanel::setOptions(const Options& options) {
    // The offered button is the one that changes the present state: with `tabletMode` 0 it is the
    // first, which turns the mode on.
    _tabletButtons.offer(options.tabletMode == 0 ? _tabletButtons.first : _tabletButtons.second);
    showExplanations(options.explanations != 0);
    // Text other than "white" counts as grey, and below, text other than "green" counts as orange.
    if (options.background == "white")
        _backgroundStrip->setWhite();
    else
        _backgroundStrip->setGrey();
    if (options.theme == "green")
        _themeStrip->setGreen();
    else
        _themeStrip->setOrange();
}

void OptionsPanel::showExplanations(bool shown) {
    _explanationsButtons.offer(shown ? _explanationsButtons.second : _explanationsButtons.first);
}

void OptionsPanel::hide() {
    hideAllPanels();
    setTouchable(false);
    SlidingPanel::hide();
}

void OptionsPanel::switchBackgroundMenu() {
    _backgroundStrip->toggle();
}

void OptionsPanel::switchInterfaceMenu() {
    _themeStrip->toggle();
}

void OptionsPanel::hideAllPanels() {
    // The list names its type because the two strips are pointers to different classes, from which
    // none could be deduced.
    for (BasePanel* strip : std::initializer_list<BasePanel*>{_backgroundStrip, _themeStrip}) {
        if (!strip->isHided())
            strip->hide();
    }
}

// `button` must be one of the two, or neither is offered.
void OptionsPanel::Pair::offer(const ToggleButton* button) const {
    setOffered(*first, button == first);
    setOffered(*second, button == second);
}

void OptionsPanel::addColumn() {
    enum Column { CLOSES, STAYS };
    LayoutGroup* cells = addCellGroup(*this, VerticalLayout{}, {.left = 0, .bottom = 0});
    const auto addButton = [&](StyleName style, const char* wordKey, EventType event, Column column = CLOSES) {
        auto* button = addCell<ToggleButton>(*cells, style, wordKey);
        // The background and interface buttons skip this, since hide() would also close the strips
        // beside them.
        if (column == CLOSES)
            button->addEventListener(Event::TRIGGERED, this, &OptionsPanel::hide);
        raiseOnTap(*button, *this, TaveloEvent(event));
        _settings.add(button);
        return button;
    };

    addButton(TaveloTheme::CONFIG_BUTTON_ABOUT, "button_config_about", TaveloEvent::CONFIG_ABOUT);
    addButton(TaveloTheme::CONFIG_BUTTON_LANGUAGE, "button_config_language", TaveloEvent::CONFIG_LANGUAGE);
    addButton(TaveloTheme::CONFIG_BUTTON_BACKGROUND, "button_config_background", TaveloEvent::CONFIG_BACKGROUND, STAYS);
    addButton(TaveloTheme::CONFIG_BUTTON_INTERFACE, "button_config_interface", TaveloEvent::CONFIG_INTERFACE, STAYS);
    _tabletButtons = {
        addButton(TaveloTheme::CONFIG_BUTTON_TABLET0, "button_config_tablet", TaveloEvent::CONFIG_TABLET0),
        addButton(TaveloTheme::CONFIG_BUTTON_TABLET1, "button_config_tablet", TaveloEvent::CONFIG_TABLET1),
    };
    _explanationsButtons = {
        addButton(TaveloTheme::CONFIG_BUTTON_EXPLANATIONS0, "button_config_explanations",
                  TaveloEvent::CONFIG_EXPLANATIONS0),
        addButton(TaveloTheme::CONFIG_BUTTON_EXPLANATIONS1, "button_config_explanations",
                  TaveloEvent::CONFIG_EXPLANATIONS1),
    };

    // The listeners copy `pair`, because the list that it refers to is gone after the loop. The
    // copied pointers still lead to the same buttons.
    for (const Pair& pair : {_tabletButtons, _explanationsButtons}) {
        pair.first->addEventListener(Event::TRIGGERED, this, [pair] { pair.offer(pair.second); });
        pair.second->addEventListener(Event::TRIGGERED, this, [pair] { pair.offer(pair.first); });
        // Until setOptions() is called, the second buttons are offered, as if both settings were
        // on.
        pair.offer(pair.second);
    }
    _tabletButtons.first->setSelected(true);
}

} // namespace tavelo
