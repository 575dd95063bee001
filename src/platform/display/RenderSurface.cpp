#include "platform/display/RenderSurface.h"

namespace tavelo {
namespace {

QTransform scaling(QSizeF from, QSizeF to) {
    return QTransform::fromScale(to.width() / from.width(), to.height() / from.height());
}

} // namespace

RenderSurface::RenderSurface(QSize surfaceSize) {
    setSurfaceSize(surfaceSize);
}

void RenderSurface::setSurfaceSize(QSize surfaceSize) {
    _surfaceSize = surfaceSize.expandedTo({1, 1});
    clear();
    invalidateSize();
    adjustSize();
}

void RenderSurface::clear() {
    _surface = {};
    _onScreen = {};
    update();
}

void RenderSurface::draw(const QRectF& bounds, const std::function<void(QPainter&)>& drawing) {
    if (_surface.isNull()) {
        _surface = QImage(_surfaceSize, QImage::Format_ARGB32_Premultiplied);
        _surface.fill(Qt::transparent);
    }
    for (QImage* image : {&_surface, &_onScreen}) {
        if (image->isNull())
            continue;
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(scaling(_surfaceSize, image->size()));
        drawing(painter);
    }
    update(scaling(_surfaceSize, size()).mapRect(bounds));
}

void RenderSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (_surface.isNull())
        return;
    const QSize size = devicePixels(*painter, rect()).value_or(_surface.rect()).size();
    const bool isResizing = _resizeWatch.isResizing(size);
    if (size == _surface.size())
        _onScreen = {};
    else if (size != _onScreen.size() && !isResizing)
        _onScreen = _surface.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawOnPixels(*painter, rect(), _onScreen.isNull() ? _surface : _onScreen);
}

} // namespace tavelo
