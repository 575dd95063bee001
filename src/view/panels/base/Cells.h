// What the bars and panels are made of: square buttons of one cell, side by side.
#pragma once

#include "events/TaveloEvent.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/ToggleButton.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {

/// The side of a cell, in pixels.
constexpr qreal CELL = TaveloTheme::BUTTON_SIZE * TaveloTheme::scale;

/// Adds a group with the panel background. Cells are transparent, and the theme gives that background only to a plain
/// group, never to a panel of a class of its own.
LayoutGroup* addCellGroup(DisplayObject& parent, Layout layout, Anchors anchors = {});

/// Adds a button, with the word of `wordKey` as its caption if there is one.
template <std::derived_from<Button> T>
T* addCell(DisplayObject& parent, StyleName style, const char* wordKey = nullptr) {
    T* button = parent.add<T>(style);
    if (wordKey)
        button->setLabel(Localization::getWord(wordKey));
    return button;
}

/// A cell that is not offered is hidden, and those after it close up.
void setOffered(Control& cell, bool offered);

/// Has every tap on `button` raise `event` on `panel`.
void raiseOnTap(Button& button, DisplayObject& panel, const TaveloEvent& event);

/// A toggle button whose only work is to raise an event.
struct Choice {
    StyleName style;
    const char* wordKey;
    TaveloEvent event;
};

/// Adds a row of choices to `panel` and to `group`, and gives their buttons.
QList<ToggleButton*> addChoiceRow(LayoutGroup& panel, ToggleGroup& group, std::initializer_list<Choice> choices);

} // namespace tavelo
