/*
 * Turns the touches that ToolLayer passes on into pen strokes. A free stroke grows in the ink
 * point by point, while a straight one lives in the preview and moves to the ink when it ends. The
 * current line is kept here in parallel, and subclasses receive it through lineDrawn once it is
 * complete.
 */
#include "view/book/drawing/PenLayer.h"

#include "events/TaveloEvent.h"
#include "platform/display/Image.h"
#include "view/book/drawing/Ink.h"

namespace tavelo {

PenLayer::PenLayer(QSizeF size, double thickness, Cursor cursor)
    : ToolLayer(TaveloEvent::STOP_DRAWING, cursor), _thickness(thickness), _ink(add<Ink>()), _preview(add<Shape>()) {
    setClipsContent(true);
    setImageSize(size.width(), size.height());
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _mode = Mode::NO; });
}

void PenLayer::setImageSize(qreal width, qreal height) {
    showLines({});
    // A side below 1 is raised to 1, so 0 by 600 becomes 1 by 600.
    setSize(std::max<qreal>(width, 1), std::max<qreal>(height, 1));
    _ink->setSize(this->width(), this->height());
}

void PenLayer::showLines(std::vector<DrawingLine> lines) {
    // The touch must end before the ink is emptied: a later move would call lineTo, which needs
    // the growing line to be the last in the ink.
    dropTouch();
    _ink->setLines(std::move(lines));
}

void PenLayer::touchBegan(QPointF point) {
    if (_mode == Mode::DRAW_MODE_DELETE)
        return;
    _currentLine = {.color = _color, .thickness = _thickness, .coordinates = {point}};
    if (_mode == Mode::DRAW_MODE_FREE) {
        _ink->addLine(_currentLine);
    } else {
        _currentLine.type = DrawingLine::TYPE_DIRECT_LINE;
        // The end point starts out equal to the first, and moves overwrite it: from (10, 10) to
        // (30, 10) the line still has just two points.
        _currentLine.coordinates.append(point);
    }
    dispatchEvent(Event(TaveloEvent::BEGIN_DRAWING, Bubbles::Yes));
}

void PenLayer::touchMoved(QPointF point) {
    if (_mode == Mode::DRAW_MODE_FREE) {
        _currentLine.coordinates.append(point);
        _ink->lineTo(point);
    } else if (_mode == Mode::DRAW_MODE_DIRECT) {
        _currentLine.coordinates.last() = point;
        QPainterPath path;
        path.addPolygon(_currentLine.coordinates);
        _preview->setPath(path, Ink::penOf(_currentLine));
    }
}

void PenLayer::touchEnded(std::optional<QPointF> point) {
    if (_mode == Mode::DRAW_MODE_DELETE) {
        // Only a touch that is properly let go clears the layer; one that was taken away changes
        // nothing.
        if (point) {
            showLines({});
            cleared();
        }
        return;
    }
    // A stroke that is cut off stays as far as it has come.
    touchMoved(point.value_or(_currentLine.coordinates.constLast()));
    if (_mode == Mode::DRAW_MODE_DIRECT) {
        _preview->clear();
        _ink->addLine(_currentLine);
    }
    lineDrawn(std::exchange(_currentLine, {}));
}

void PenLayer::start(Mode mode, DisplayObject* target) {
    attach(target);
    _mode = mode;
}

} // namespace tavelo
