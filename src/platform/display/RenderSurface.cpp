/*
 * Painting goes by way of a kept image: paint() fills it when it is missing or its size no longer
 * fits, and otherwise only copies it to the screen.
 */
#include "platform/display/RenderSurface.h"

namespace tavelo {

void RenderSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QSize size = devicePixels(*painter, rect()).value_or(rect().toRect()).size();
    const bool isResizing = _resizeWatch.isResizing(size);
    if (!hasContent() || size.isEmpty())
        return;

    // During a resize the old picture is kept and drawn into the new rectangle, which spares a
    // full repaint for each size in between.
    if (_picture.isNull() || (size != _picture.size() && !isResizing)) {
        _picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        _picture.fill(Qt::transparent);
        paintOnPicture([this](QPainter& onPicture) { paintContent(onPicture); });
    }
    drawOnPixels(*painter, rect(), _picture);
}

void RenderSurface::invalidateContent() {
    _picture = {};
    update();
}

void RenderSurface::addContent(const QRectF& bounds, const std::function<void(QPainter&)>& addition) {
    // With no picture there is nothing to add to: the next paint() asks paintContent() for
    // everything, so the content must hold the addition by then.
    if (!_picture.isNull())
        paintOnPicture(addition);
    update(bounds);
}

void RenderSurface::paintOnPicture(const std::function<void(QPainter&)>& painting) {
    QPainter painter(&_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(_picture.width() / width(), _picture.height() / height());
    painting(painter);
}

} // namespace tavelo
