#include "view/book/drawing/Ink.h"

#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

/// Far beyond any page. Stored strokes come from other users too, and the painter chokes on absurd numbers.
constexpr qreal MAX_MAGNITUDE = 1e5;
/// The time to fill an outline grows faster than its length, so a long stroke is painted in pieces.
constexpr qsizetype POINTS_AT_ONCE = 64;

bool isSane(qreal number) {
    return std::abs(number) <= MAX_MAGNITUDE;
}

bool canBeDrawn(const DrawingLine& line) {
    return line.coordinates.size() >= (line.type == DrawingLine::TYPE_DIRECT_LINE ? 2 : 1) && line.thickness > 0 &&
           isSane(line.thickness) &&
           std::ranges::all_of(line.coordinates, [](QPointF point) { return isSane(point.x()) && isSane(point.y()); });
}

void paintLine(QPainter& painter, const DrawingLine& line) {
    const QList<QPointF>& points = line.coordinates;
    const qsizetype count = line.type == DrawingLine::TYPE_DIRECT_LINE ? 2 : points.size();
    painter.setPen(Ink::penOf(line));
    // A line without length would leave nothing.
    painter.drawPoint(points.first());
    for (qsizetype first = 0; first < count - 1; first += POINTS_AT_ONCE - 1)
        painter.drawPolyline(&points[first], int(std::min(POINTS_AT_ONCE, count - first)));
}

} // namespace

QPen Ink::penOf(const DrawingLine& line) {
    return {QColor::fromRgb(line.color), line.thickness * TaveloTheme::scale, Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin};
}

void Ink::setLines(std::vector<DrawingLine> lines) {
    _lines = std::move(lines);
    std::erase_if(_lines, std::not_fn(canBeDrawn));
    invalidateContent();
}

void Ink::addLine(const DrawingLine& line) {
    _lines.push_back(line);
    paintAddition(line);
}

void Ink::lineTo(QPointF point) {
    DrawingLine& line = _lines.back();
    const QPointF from = line.coordinates.constLast();
    line.coordinates.append(point);
    paintAddition({.color = line.color, .thickness = line.thickness, .coordinates = {from, point}});
}

void Ink::paintContent(QPainter& painter) const {
    for (const DrawingLine& line : _lines)
        paintLine(painter, line);
}

void Ink::paintAddition(const DrawingLine& line) {
    const qreal reach = penOf(line).widthF();
    addContent(QPolygonF(line.coordinates).boundingRect().adjusted(-reach, -reach, reach, reach),
               [&](QPainter& painter) { paintLine(painter, line); });
}

} // namespace tavelo
