// The pen layer of a page. Once it has been given a page it records each stroke there, and reports every change by the
// bubbling `UPDATE_DRAWING_LINES`. Without a page, as over a photo, it only shows them.
#pragma once

#include "view/book/drawing/PenLayer.h"

namespace tavelo {

class DrawingImage : public PenLayer {
    Q_OBJECT

public:
    static constexpr double DRAW_BRUSH_SIZE_SMALL = pen::SMALL;

    DrawingImage(qreal drawingWidth, qreal drawingHeight);

    /// Shows the strokes that the model holds for this display page.
    void setPage(std::optional<int> page);

protected:
    void lineDrawn(const DrawingLine& line) override;
    void cleared() override;

private:
    void report();

    DrawingItemPtr _currentLines;
};

} // namespace tavelo
