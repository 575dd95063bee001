/*
 * Paints a skin with icon and caption centred as one group, and turns touches into a trigger. The
 * touch that goes down on the button holds it until it ends, is cancelled or leaves, and the state
 * it sets picks the skin and the label format. Changes to the content ask for a new size as well
 * as a repaint, while alignment and state only repaint.
 */
#include "platform/kit/Button.h"

#include <QPainter>

namespace tavelo {
namespace {

/// What a shrunken caption leaves free on each side: those of two cells side by side then stand as far apart as two
/// words, and never read as one.
constexpr qreal CAPTION_MARGIN = 4;

} // namespace

Button::Button(StyleName styleName, Anchors anchors) : Control(styleName, std::move(anchors)) {
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    // Otherwise a button that is removed in mid-press could come back still held by that touch.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::reset);
}

void Button::setLabel(const QString& label) {
    if (label == _caption.text())
        return;
    _caption.setText(label);
    invalidate();
}

void Button::setLabelVisible(bool visible) {
    _labelVisible = visible;
    invalidate();
}

void Button::setSkins(ButtonStates<Skin> skins) {
    _skins = std::move(skins);
    invalidate();
}

void Button::setLabelFormats(ButtonStates<TextFormat> formats) {
    _labelFormats = std::move(formats);
    invalidate();
}

void Button::setIcon(Texture icon, qreal gap) {
    _icon = std::move(icon);
    _gap = gap;
    invalidate();
}

void Button::setVerticalAlign(Align align, qreal labelOffset) {
    _verticalAlign = align;
    _labelOffset = labelOffset;
    update();
}

void Button::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    currentSkin().draw(*painter, rect());

    const QRectF box = contentRect();
    const QSizeF caption = captionSize();
    const qreal iconRoom = iconWidth();
    // The icon keeps its size and only the caption gives way. In a button 100 wide without
    // padding, an icon that takes 30 leaves 92 - 30 = 62, so a caption of 124 is drawn at half
    // size.
    const qreal captionRoom = std::min(box.width(), width() - 2 * CAPTION_MARGIN) - iconRoom;
    const qreal shrink = caption.isEmpty() ? 1 : std::clamp(captionRoom / caption.width(), 0.0, 1.0);
    const qreal left = box.center().x() - (iconRoom + caption.width() * shrink) / 2;
    const auto topFor = [&](qreal height) { return box.top() + alignedOffset(_verticalAlign, box.height() - height); };

    _icon.draw(*painter, {QPointF(left, topFor(_icon.height())), _icon.size()});
    if (caption.isEmpty() || shrink == 0)
        return;
    // Scaling starts at the caption's top left corner, so half of the lost height is added to keep
    // it centred: 20 high at half size moves down by 5.
    painter->translate(left + iconRoom, topFor(caption.height()) + _labelOffset + caption.height() * (1 - shrink) / 2);
    painter->scale(shrink, shrink);
    _caption.draw(*painter, {}, caption.width());
}

void Button::trigger() {
    dispatchEvent(Event(Event::TRIGGERED));
}

QSizeF Button::contentSize(Constraint) const {
    const QSizeF caption = captionSize();
    const QSizeF content(iconWidth() + caption.width(), std::max(_icon.height(), caption.height()));
    return content.expandedTo(_skins.up.size());
}

bool Button::catchesTouch(QPointF point) const {
    // The area grows about the centre: 30 by 60 with a minimum of 44 by 44 takes touches in 44 by
    // 60, so 7 beyond the left and right edges.
    QRectF area({}, size().expandedTo(_minimumTouchSize));
    area.moveCenter(rect().center());
    return area.contains(point);
}

QSizeF Button::captionSize() const {
    if (!_labelVisible || label().isEmpty())
        return {0, 0};
    // The format depends on the state, so it is set before each measuring. `paint` relies on this
    // too, as it draws the caption without setting a format.
    _caption.setFormat(currentLabelFormat());
    return _caption.size();
}

qreal Button::iconWidth() const {
    return _icon.width() + (_icon && !captionSize().isEmpty() ? _gap : 0);
}

void Button::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (!isEnabled()) {
        reset();
        return;
    }
    // While one touch holds the button, the others mean nothing to it.
    if (_pressingTouch && _pressingTouch != touch.id)
        return;

    // Worked out before the switch, because `reset` forgets the touch.
    const bool isPressing = _pressingTouch && catchesTouch(mapFromScene(touch.position));
    switch (touch.phase) {
    case TouchPhase::Hover:
        setState(State::Hover);
        break;
    case TouchPhase::Began:
        _pressingTouch = touch.id;
        setState(State::Down);
        break;
    case TouchPhase::Moved:
        // A touch that slides off still holds the button, and presses it again when it slides
        // back.
        setState(isPressing ? State::Down : State::Up);
        break;
    case TouchPhase::Ended:
        // Comes before `trigger`, after which the button may no longer exist.
        reset();
        if (isPressing)
            trigger();
        break;
    case TouchPhase::Cancelled:
    case TouchPhase::Left:
        reset();
        break;
    }
}

void Button::setState(State state) {
    if (std::exchange(_state, state) != state)
        update();
}

void Button::reset() {
    _pressingTouch.reset();
    setState(State::Up);
}

} // namespace tavelo
