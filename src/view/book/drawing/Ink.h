// Shows pen strokes. A stroke is painted as it grows, at a cost that depends neither on its length nor on the others.
#pragma once

#include "model/drawing/DrawingItem.h"
#include "platform/display/RenderSurface.h"

#include <QPen>

namespace tavelo {

class Ink : public RenderSurface {
    Q_OBJECT

public:
    static QPen penOf(const DrawingLine& line);

    /// Replaces all strokes. Those that cannot be drawn are left out.
    void setLines(std::vector<DrawingLine> lines);
    void addLine(const DrawingLine& line);
    /// Continues the line that was added last.
    void lineTo(QPointF point);

protected:
    bool hasContent() const override { return !_lines.empty(); }
    void paintContent(QPainter& painter) const override;

private:
    void paintAddition(const DrawingLine& line);

    std::vector<DrawingLine> _lines;
};

} // namespace tavelo
