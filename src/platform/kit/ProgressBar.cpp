#include "platform/kit/ProgressBar.h"

namespace tavelo {

void ProgressBar::setValue(qreal value) {
    _value = value > 0 ? std::min<qreal>(value, 1) : 0;
    update();
}

void ProgressBar::setFillSkin(Skin fill) {
    _fill = std::move(fill);
    update();
}

QRectF ProgressBar::trackRect() const {
    QRectF track = contentRect();
    const qreal height = background().size().height();
    if (height > 0 && height < track.height()) {
        track.moveTop(track.top() + (track.height() - height) / 2);
        track.setHeight(height);
    }
    return track;
}

void ProgressBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QRectF track = trackRect();
    background().draw(*painter, track);
    track.setWidth(track.width() * _value);
    _fill.draw(*painter, track);
}

} // namespace tavelo
