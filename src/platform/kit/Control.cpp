/*
 * Holds the looks and layout settings of a control and announces their changes: each setter asks
 * for a new size, a repaint or both, depending on what its value affects. For measuring, it takes
 * the padding off the constraint, asks the subclass for its content and applies the limits.
 */
#include "platform/kit/Control.h"

namespace tavelo {

Control::Control(StyleName styleName, Anchors anchors) : _styleName(styleName), _anchors(std::move(anchors)) {}

void Control::setAnchors(Anchors anchors) {
    _anchors = std::move(anchors);
    invalidateSize();
}

void Control::setAnchor(std::optional<Anchor> Anchors::*edge, Anchor anchor) {
    _anchors.*edge = std::move(anchor);
    invalidateSize();
}

void Control::setIncludedInLayout(bool included) {
    _includedInLayout = included;
    invalidateSize();
}

void Control::setMinimumSize(QSizeF size) {
    _minimumSize = size;
    invalidateSize();
}

void Control::setMaximumSize(QSizeF size) {
    _maximumSize = size;
    invalidateSize();
}

void Control::setFixedSize(QSizeF size) {
    setMinimumSize(size);
    setMaximumSize(size);
}

void Control::setPadding(QMarginsF padding) {
    _padding = padding;
    invalidate();
}

void Control::setBackground(Skin background) {
    _background = std::move(background);
    update();
}

void Control::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    _background.draw(*painter, rect());
}

QRectF Control::contentRect() const {
    return {QPointF(_padding.left(), _padding.top()), size().shrunkBy(_padding).expandedTo({0, 0})};
}

QSizeF Control::naturalSize(Constraint constraint) const {
    // Holds the sums of opposite sides: 10 left and 5 right make a width of 15.
    const QSizeF padding = QSizeF(0, 0).grownBy(_padding);
    const auto inner = [](std::optional<qreal> side, qreal taken) {
        return side ? std::optional(std::max<qreal>(0, *side - taken)) : std::nullopt;
    };
    const QSizeF content = contentSize({inner(constraint.width, padding.width()), //
                                        inner(constraint.height, padding.height())});
    // The limits include the padding, and the minimum comes last, so it beats a smaller maximum:
    // 80 plus 20 under a maximum of 90 gives 90, but 95 with a minimum of 95.
    return (content + padding).boundedTo(_maximumSize).expandedTo(_minimumSize);
}

void Control::invalidate() {
    invalidateSize();
    update();
}

} // namespace tavelo
