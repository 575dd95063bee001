#include "platform/display/PaintCache.h"

#include <QPainter>

#include <utility>

namespace tavelo {

void PaintCache::draw(QPainter* painter) {
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    // A picture that is turned, mirrored or stretched would be blurred, so that is painted as it is.
    if (toDevice.type() > QTransform::TxScale || scale <= 0 || scale != toDevice.m22()) {
        drawSource(painter);
        return;
    }
    if (_scale != scale)
        drop();
    prepare();
    if (_scale != scale) {
        drawSource(painter);
        return;
    }
    // Copied onto whole pixels, never filtered.
    const QPoint corner = toDevice.map(QPointF(_offset)).toPoint();
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(toDevice.inverted() * world);
    painter->drawPixmap(corner, _picture);
    painter->setWorldTransform(world);
}

void PaintCache::prepare() {
    if (!_picture.isNull())
        return;
    // Qt's own cache of the picture shares a small budget with everything else, and a shelf of tiles outgrows it.
    _picture = sourcePixmap(Qt::LogicalCoordinates, &_offset, QGraphicsEffect::NoPad);
    // Drawn pixel for pixel, whatever the density that it was painted at.
    _scale = _picture.devicePixelRatio();
    _picture.setDevicePixelRatio(1);
}

void PaintCache::hold(bool held) {
    _isHeld = held;
    if (!held && std::exchange(_isStale, false)) {
        drop();
        // Qt keeps a picture of the item of its own, which only this lets go.
        updateBoundingRect();
        update();
    }
}

void PaintCache::sourceChanged(ChangeFlags flags) {
    if (!flags)
        return;
    if (_isHeld && !_picture.isNull())
        _isStale = true;
    else
        drop();
}

} // namespace tavelo
