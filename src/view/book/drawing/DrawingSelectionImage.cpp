/*
 * Turns a drag into selected characters by testing its rectangle against a table of character
 * rectangles for one page. setPage loads the table, ToolLayer feeds in the touches, and each move
 * rebuilds both the paint and the text from scratch. The text gathered by the last move is what
 * the closing event carries.
 */
#include "view/book/drawing/DrawingSelectionImage.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "utils/Global.h"
#include "view/book/drawing/CharacterPaint.h"

namespace tavelo {
namespace {

// The table's rectangles are compared in these units: a point at half the page's width and a
// quarter of its height becomes (0.5, 0.25).
QPointF inFractions(QPointF point) {
    return {point.x() / Global::PAGE_WIDTH, point.y() / Global::PAGE_HEIGHT};
}

} // namespace

DrawingSelectionImage::DrawingSelectionImage()
    : ToolLayer(TaveloEvent::STOP_SELECTION, Cursor::OfTheTool),
      _paint(add<CharacterPaint>(SELECT_COLOR, SELECT_ALPHA)) {}

void DrawingSelectionImage::setPage(std::optional<int> page) {
    dropTouch();
    _paint->clear();
    _table = page && Global::isInnerPage(*page) ? Global::selection.at(Global::fileIndexOf(*page)) : SelectionItem();
}

void DrawingSelectionImage::startSelectionDrawing(DisplayObject* target) {
    attach(target);
    // Set only after attach, which first ends a touch under way, so that touch still ends in the
    // mode it began in.
    _selects = true;
}

void DrawingSelectionImage::startUnSelectionDrawing(DisplayObject* target) {
    attach(target);
    _selects = false;
}

void DrawingSelectionImage::touchBegan(QPointF point) {
    _paint->clear();
    _text.clear();
    _beginPoint = inFractions(point);
    if (_selects)
        dispatchEvent(Event(TaveloEvent::BEGIN_SELECTION, Bubbles::Yes));
}

void DrawingSelectionImage::touchMoved(QPointF point) {
    if (!_selects)
        return;
    const QRectF touchRectangle(_beginPoint, inFractions(point));
    std::vector<CharacterRect> touched;
    _text.clear();
    // Rectangles and characters are paired by index, so there must be a character for each
    // rectangle. The text follows the table's order, whichever way the drag runs.
    for (qsizetype i = 0; i < _table.rectArray.size(); ++i) {
        if (touchRectangle.intersects(_table.rectArray[i].toRectF())) {
            touched.push_back(_table.rectArray[i]);
            _text += _table.chars.at(i);
        }
    }
    _paint->cover(touched);
}

void DrawingSelectionImage::touchEnded(std::optional<QPointF> point) {
    if (_selects && point)
        dispatchEvent(
            TaveloEvent(TaveloEvent::STOP_SELECTION, SelectionPayload{mapToScene(*point), _text}, Bubbles::Yes));
    else if (_selects)
        dispatchEvent(Event(TaveloEvent::STOP_SELECTION, Bubbles::Yes));
}

} // namespace tavelo
