#include "platform/display/PaintCache.h"

#include <QPainter>

namespace tavelo {

void PaintCache::draw(QPainter* painter) {
    // A picture that is scaled or turned would be blurred, so that is painted as it is.
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate) {
        drawSource(painter);
        return;
    }
    prepare();
    // Copied onto whole pixels, never filtered.
    const QPoint corner = toDevice.map(QPointF(_offset)).toPoint();
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(toDevice.inverted() * world);
    painter->drawPixmap(corner, _picture);
    painter->setWorldTransform(world);
}

void PaintCache::prepare() {
    // Qt's own cache of the picture shares a small budget with everything else, and a shelf of tiles outgrows it.
    if (_picture.isNull())
        _picture = sourcePixmap(Qt::LogicalCoordinates, &_offset, QGraphicsEffect::NoPad);
}

void PaintCache::sourceChanged(ChangeFlags flags) {
    if (flags)
        drop();
}

} // namespace tavelo
