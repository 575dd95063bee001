/*
 * Fills a panel with three rows of pen choices. The modes differ by event, while the sizes share
 * one event and the colours another, and the payload tells which was chosen.
 */
#include "view/panels/pen/PenButtons.h"

#include "events/Payloads.h"
#include "view/book/drawing/Pen.h"
#include "view/panels/base/Cells.h"

namespace tavelo {
namespace {

Choice sizeChoice(StyleName style, double size) {
    return {style, nullptr, TaveloEvent(TaveloEvent::CHANGE_DRAWING_BRUSH, BrushPayload{size})};
}

Choice colorChoice(StyleName style, QRgb color) {
    return {style, nullptr, TaveloEvent(TaveloEvent::CHANGE_DRAWING_COLOR, ColorPayload{color})};
}

} // namespace

void addPenButtons(LayoutGroup& panel) {
    const auto addRow = [&](std::initializer_list<Choice> choices) {
        // Each row has its own group, so a mode, a size and a colour can stand selected together.
        // The panel makes the group, since a local one would end with this function while the
        // buttons live on.
        addChoiceRow(panel, *panel.make<ToggleGroup>(), choices);
    };
    addRow({
        {TaveloTheme::PEN_FREE_BUTTON2, "button_pen_free", TaveloEvent(TaveloEvent::START_FREE_DRAWING)},
        {TaveloTheme::PEN_DIRECT_BUTTON, "button_pen_direct", TaveloEvent(TaveloEvent::START_DIRECT_DRAWING)},
        {TaveloTheme::PEN_DELETE_BUTTON, "button_pen_delete", TaveloEvent(TaveloEvent::START_DELETE_DRAWING)},
    });
    addRow({
        sizeChoice(TaveloTheme::PEN_SIZE_SMALL_BUTTON, pen::SMALL),
        sizeChoice(TaveloTheme::PEN_SIZE_MIDDLE_BUTTON, pen::MIDDLE),
        sizeChoice(TaveloTheme::PEN_SIZE_BIG_BUTTON, pen::BIG),
    });
    addRow({
        colorChoice(TaveloTheme::PEN_COLOR_RED_BUTTON, pen::RED),
        colorChoice(TaveloTheme::PEN_COLOR_BLUE_BUTTON, pen::BLUE),
        colorChoice(TaveloTheme::PEN_COLOR_GREEN_BUTTON, pen::GREEN),
    });
}

} // namespace tavelo
