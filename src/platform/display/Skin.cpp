/*
 * Nine slices are cut from the texture once, when a skin is built, and fitted to the box at each
 * draw. slice() serves both steps, so the slice and the rectangle with the same index belong
 * together, row by row from the top left. A skin without slices stretches its texture as a whole.
 */
#include "platform/display/Skin.h"

namespace tavelo {
namespace {

/// The four edges of three slices. In a box that is too small for both rims they shrink together.
std::array<qreal, 4> edges(qreal start, qreal length, qreal before, qreal after) {
    // With rims of 30 and 10 in a length of 20, `fit` is 0.5 and the edges from 0 are 0, 15, 15
    // and 20: the middle vanishes and the rims do not overlap.
    const qreal fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

std::array<QRectF, 9> slice(const QRectF& box, const QMarginsF& rim) {
    const auto x = edges(box.x(), box.width(), rim.left(), rim.right());
    const auto y = edges(box.y(), box.height(), rim.top(), rim.bottom());
    std::array<QRectF, 9> slices;
    for (size_t i = 0; i < slices.size(); ++i)
        slices[i] = QRectF(QPointF(x[i % 3], y[i / 3]), QPointF(x[i % 3 + 1], y[i / 3 + 1]));
    return slices;
}

} // namespace

Skin Skin::nineSlice(const Texture& texture, const QRectF& grid) {
    Skin skin(texture);
    const QRectF whole({}, texture.size());
    const QRectF centre = grid & whole;
    if (centre.isEmpty())
        return skin;

    skin._rim = {centre.left(), centre.top(), whole.right() - centre.right(), whole.bottom() - centre.bottom()};
    auto slices = std::make_shared<std::array<Texture, 9>>();
    std::ranges::transform(slice(whole, skin._rim), slices->begin(),
                           [&](const QRectF& area) { return texture.region(area); });
    skin._slices = std::move(slices);
    return skin;
}

Skin Skin::threeSlice(const Texture& texture, qreal first, qreal middle, Qt::Orientation direction) {
    // The grid spans the whole of the other side, so the two rims there are zero. The six slices
    // in them have no area, become empty textures and draw nothing.
    return nineSlice(texture, direction == Qt::Horizontal ? QRectF(first, 0, middle, texture.height())
                                                          : QRectF(0, first, texture.width(), middle));
}

void Skin::draw(QPainter& painter, const QRectF& box, Texture::Quality quality) const {
    if (box.isEmpty())
        return;
    if (!_slices) {
        _texture.draw(painter, box, quality);
        return;
    }
    const auto boxes = slice(box, _rim);
    for (size_t i = 0; i < boxes.size(); ++i)
        (*_slices)[i].draw(painter, boxes[i], quality);
}

} // namespace tavelo
