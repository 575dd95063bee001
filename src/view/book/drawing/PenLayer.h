// What the pen layers of the pages, the photos and the blackboard share: free strokes, straight lines, and clearing
// all. It raises the bubbling `BEGIN_DRAWING` at the start of each stroke, and `STOP_DRAWING` at the end of a mode.
#pragma once

#include "model/drawing/DrawingItem.h"
#include "view/book/drawing/Pen.h"
#include "view/book/drawing/ToolLayer.h"

namespace tavelo {

class Ink;
class Shape;

class PenLayer : public ToolLayer {
    Q_OBJECT

public:
    enum class Mode { NO, DRAW_MODE_FREE, DRAW_MODE_DIRECT, DRAW_MODE_DELETE };

    static constexpr QRgb DRAW_COLOR_RED = pen::RED;
    static constexpr QRgb DRAW_COLOR_BLUE = pen::BLUE;
    static constexpr QRgb DRAW_COLOR_GREEN = pen::GREEN;
    static constexpr double DRAW_BRUSH_SIZE_MIDDLE = pen::MIDDLE;
    static constexpr double DRAW_BRUSH_SIZE_BIG = pen::BIG;

    void startFreeDrawing(DisplayObject* target) { start(Mode::DRAW_MODE_FREE, target); }
    void startDirectDrawing(DisplayObject* target) { start(Mode::DRAW_MODE_DIRECT, target); }
    /// The end of any touch on the target then clears the layer.
    void startDeleteDrawing(DisplayObject* target) { start(Mode::DRAW_MODE_DELETE, target); }
    void stopDrawing() { stop(); }
    /// The mode that was started last.
    Mode currentMode() const { return _mode; }

    // Both count from the next stroke on. The thickness is in design units.
    void setCurrentColor(QRgb color) { _color = color; }
    void setCurrentThickness(double thickness) { _thickness = thickness; }

    /// Also clears the layer.
    void setImageSize(qreal width, qreal height);

protected:
    PenLayer(QSizeF size, double thickness, Cursor cursor);

    /// Replaces what the layer shows.
    void showLines(std::vector<DrawingLine> lines);
    virtual void lineDrawn(const DrawingLine&) {}
    virtual void cleared() {}

    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(std::optional<QPointF> point) override;

private:
    void start(Mode mode, DisplayObject* target);

    Mode _mode = Mode::NO;
    QRgb _color = DRAW_COLOR_RED;
    double _thickness;
    DrawingLine _currentLine;

    Ink* _ink;
    /// A straight line, until it is let go.
    Shape* _preview;
};

} // namespace tavelo
