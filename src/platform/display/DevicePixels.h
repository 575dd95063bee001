// Painting on whole pixels of the screen. Boxes have fractional edges; when each edge is rounded by itself, neighbours
// meet without a seam or an overlap at any pixel ratio.
#pragma once

#include <QPainter>
#include <QTimer>

#include <optional>

class QGraphicsItem;

namespace tavelo {

/// The device pixels that `box` covers, or nothing where the painter turns or mirrors it.
std::optional<QRect> devicePixels(const QPainter& painter, const QRectF& box);

/// Paints `image` over `box`: pixel for pixel when it has the size of `devicePixels`, filtered otherwise.
void drawOnPixels(QPainter& painter, const QRectF& box, const QImage& image);
void fillOnPixels(QPainter& painter, const QRectF& box, const QColor& color);
/// Fills each pixel once, also where boxes overlap. It is far faster than filling them as a path.
void fillOnPixels(QPainter& painter, const QList<QRectF>& boxes, const QColor& color);

/// Tells a picture whose size is changing from one at rest. Scaling a page properly takes most of a frame, so a
/// moving one is drawn roughly, and painted again when it has settled.
class ResizeWatch {
public:
    explicit ResizeWatch(QGraphicsItem& item);

    /// Call it from `paint`, with the size in device pixels.
    bool isResizing(QSize size);

private:
    QTimer _settling;
    QSize _size;
};

} // namespace tavelo
