/*
 * Shows skins, plain colours and vector paths. An image is drawn as a draft while its size in
 * pixels keeps changing, and the resize watch asks for a repaint once that has settled.
 */
#include "platform/display/Image.h"

namespace tavelo {

Image::Image(Skin skin) {
    setSkin(std::move(skin));
}

void Image::setSkin(Skin skin) {
    const bool sizeChanges = skin.size() != _skin.size();
    _skin = std::move(skin);
    if (sizeChanges) {
        // Must precede `adjustSize`, which could otherwise get a size remembered from the old
        // skin.
        invalidateSize();
        adjustSize();
    }
    update();
}

void Image::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const std::optional<QRect> pixels = devicePixels(*painter, rect());
    const bool isResizing = pixels && _resizeWatch.isResizing(pixels->size());
    _skin.draw(*painter, rect(), isResizing ? Texture::Quality::Draft : Texture::Quality::Best);
}

Quad::Quad(QSizeF size, const QColor& color) : Image(Texture::fromColor({1, 1}, color)) {
    setSize(size.width(), size.height());
}

void Shape::setPath(const QPainterPath& path, const QPen& pen, const QBrush& brush) {
    prepareGeometryChange();
    _path = path;
    _pen = pen;
    _brush = brush;
    // A straight stroke needs only half the pen's width on each side; the full width leaves room
    // for corners.
    const qreal reach = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    _bounds = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
}

void Shape::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(_pen);
    painter->setBrush(_brush);
    painter->drawPath(_path);
}

} // namespace tavelo
