/*
 * Draws a text block inside the padding and tells how large it wants to be. Measuring wraps at the
 * width that the layout offers, painting at the width that the label got. Text that does not fit
 * is clipped, elided or set smaller, as the fitting says.
 */
#include "platform/kit/Label.h"

#include "platform/system/Runtime.h"

#include <QPainter>

namespace tavelo {

void Label::setText(const QString& text) {
    if (text == _text.text())
        return;
    _text.setText(text);
    invalidate();
}

void Label::setTextFormat(const TextFormat& format) {
    _text.setFormat(format);
    invalidate();
}

void Label::setWordWrap(bool wordWrap) {
    _wordWrap = wordWrap;
    invalidate();
}

void Label::setFitting(Fitting fitting) {
    _fitting = fitting;
    // `contentSize` takes no account of the fitting, so a repaint is enough.
    update();
}

void Label::setMarkup(TextBlock::Markup markup) {
    _text.setMarkup(markup);
    if (markup == TextBlock::Markup::Html)
        addEventListener(TouchEvent::TOUCH, this, &Label::onTouch);
    invalidate();
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    Control::paint(painter, option, widget);
    if (_fitting == Fitting::Shrink)
        return paintShrunk(*painter);

    const QRectF box = contentRect();
    const QSizeF needed = _text.size(wrapWidth());
    // True when the text is too large in at least one direction. The clip lies at the label's
    // edges, not at the padding.
    if (needed.boundedTo(box.size()) != needed)
        painter->setClipRect(rect(), Qt::IntersectClip);
    _text.draw(*painter, box.topLeft(), std::max(box.width(), needed.width()), wrapWidth(),
               _fitting == Fitting::Elide ? box.height() : qInf());
}

QSizeF Label::contentSize(Constraint constraint) const {
    return _text.size(_wordWrap ? constraint.width : std::nullopt);
}

std::optional<qreal> Label::wrapWidth() const {
    return _wordWrap ? std::optional(contentRect().width()) : std::nullopt;
}

void Label::paintShrunk(QPainter& painter) const {
    // Any smaller, and cutting the text off is the lesser evil.
    constexpr qreal SMALLEST = 0.6;
    constexpr qreal STEP = 0.05;

    const QRectF box = contentRect();
    qreal factor = 1;
    // The painter is scaled later, so lines wrap in unscaled units: at 0.8, a box of 100 holds
    // lines of 125.
    const auto wrap = [&] { return _wordWrap ? std::optional(box.width() / factor) : std::nullopt; };
    const auto needed = [&] { return _text.size(wrap()) * factor; };
    // A smaller factor also changes the line breaks, so the fit is found by measuring again at
    // each step.
    while (factor > SMALLEST && needed().boundedTo(box.size()) != needed())
        factor -= STEP;

    painter.setClipRect(rect(), Qt::IntersectClip);
    // A text that is still too high starts at the top instead of above it.
    painter.translate(box.left(), box.top() + std::max<qreal>(0, (box.height() - needed().height()) / 2));
    painter.scale(factor, factor);
    _text.draw(painter, {}, std::max(box.width(), needed().width()) / factor, wrap());
}

void Label::onTouch(const TouchEvent& event) {
    if (!event.touch().isTap())
        return;
    const QRectF box = contentRect();
    // The point is counted from the corner of the content, past the padding.
    const QString link = _text.linkAt(mapFromScene(event.touch().position) - box.topLeft(), box.width(), wrapWidth());
    if (!link.isEmpty())
        Runtime::current().browse(link);
}

} // namespace tavelo
