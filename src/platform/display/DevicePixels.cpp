#include "platform/display/DevicePixels.h"

#include <QGraphicsItem>

#include <cmath>

namespace tavelo {
namespace {

constexpr std::chrono::milliseconds SETTLING_TIME{80};
constexpr qint64 QUICKLY_SCALED_AREA = 400 * 400;

int nearestPixel(qreal edge) {
    // Two neighbours reach their common edge by different sums, which must not fall on both sides of a half.
    constexpr qreal ROUNDING_NOISE = 1e-4;
    return int(std::floor(edge + 0.5 + ROUNDING_NOISE));
}

template <class Paint>
void inDevicePixels(QPainter& painter, Paint paint) {
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted() * world);
    paint();
    painter.setWorldTransform(world);
}

template <class Paint>
void paintOnPixels(QPainter& painter, const QRectF& box, Paint paint) {
    const std::optional<QRect> pixels = devicePixels(painter, box);
    if (!pixels)
        paint(box);
    else if (!pixels->isEmpty())
        inDevicePixels(painter, [&] { paint(QRectF(*pixels)); });
}

} // namespace

std::optional<QRect> devicePixels(const QPainter& painter, const QRectF& box) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() < 0 || toDevice.m22() < 0)
        return std::nullopt;
    const QRectF exact = toDevice.mapRect(box);
    return QRect(QPoint(nearestPixel(exact.left()), nearestPixel(exact.top())),
                 QPoint(nearestPixel(exact.right()) - 1, nearestPixel(exact.bottom()) - 1));
}

void drawOnPixels(QPainter& painter, const QRectF& box, const QImage& image) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintOnPixels(painter, box, [&](const QRectF& target) { painter.drawImage(target, image); });
}

void fillOnPixels(QPainter& painter, const QRectF& box, const QColor& color) {
    paintOnPixels(painter, box, [&](const QRectF& target) { painter.fillRect(target, color); });
}

void fillOnPixels(QPainter& painter, const QList<QRectF>& boxes, const QColor& color) {
    QRegion pixels;
    for (const QRectF& box : boxes)
        pixels += devicePixels(painter, box).value_or(QRect());
    inDevicePixels(painter, [&] {
        for (const QRect& part : pixels)
            painter.fillRect(part, color);
    });
}

ResizeWatch::ResizeWatch(QGraphicsItem& item) {
    _settling.setSingleShot(true);
    _settling.setInterval(SETTLING_TIME);
    _settling.callOnTimeout([&item] { item.update(); });
}

bool ResizeWatch::isResizing(QSize size) {
    // A box that only moves gains and loses a pixel as its edges round. A large one does the same in the first frames
    // of a zoom, and there a sharp picture would cost several frames.
    const int tolerance = qint64(size.width()) * size.height() <= QUICKLY_SCALED_AREA ? 1 : 0;
    const QSize change = size - _size;
    if (std::abs(change.width()) > tolerance || std::abs(change.height()) > tolerance) {
        if (_size.isValid())
            _settling.start();
        _size = size;
    }
    return _settling.isActive();
}

} // namespace tavelo
