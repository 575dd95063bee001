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

void ProgressBar::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    Control::paint(painter, option, widget);
    QRectF filled = contentRect();
    filled.setWidth(filled.width() * _value);
    _fill.draw(*painter, filled);
}

} // namespace tavelo
