/*
 * Ties the strokes on the layer to the drawing item of one page. setPage chooses that item and
 * shows its lines; from then on the stroke and clear hooks of PenLayer change the same item in
 * place and send it out whole.
 */
#include "view/book/drawing/DrawingImage.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "utils/Global.h"

namespace tavelo {

DrawingImage::DrawingImage(qreal drawingWidth, qreal drawingHeight)
    : PenLayer({drawingWidth, drawingHeight}, DRAW_BRUSH_SIZE_SMALL, Cursor::OfTheTool) {}

void DrawingImage::setPage(std::optional<int> page) {
    // A stroke under way belongs to the page that it began on.
    dropTouch();
    _currentLines = page ? Global::getDrawingItem(*page) : nullptr;
    // A page without an item gets an empty one here. Nothing in this class stores it in the model;
    // it leaves only with the next report.
    if (page && !_currentLines)
        _currentLines = std::make_shared<DrawingItem>(DrawingItem{*page});
    showLines(_currentLines ? _currentLines->lines : std::vector<DrawingLine>());
}

void DrawingImage::lineDrawn(const DrawingLine& line) {
    if (!_currentLines)
        return;
    _currentLines->lines.push_back(line);
    report();
}

void DrawingImage::cleared() {
    if (!_currentLines)
        return;
    _currentLines->lines.clear();
    report();
}

void DrawingImage::report() {
    dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_DRAWING_LINES, DrawingPayload{_currentLines}, Bubbles::Yes));
}

} // namespace tavelo
