#include "platform/kit/Label.h"

#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"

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

void Label::setMarkup(TextBlock::Markup markup) {
    _text.setMarkup(markup);
    if (markup == TextBlock::Markup::Html)
        addEventListener(TouchEvent::TOUCH, this, &Label::onTouch);
    invalidate();
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    Control::paint(painter, option, widget);

    const QRectF box = contentRect();
    const QSizeF needed = _text.size(wrapWidth());
    if (needed.boundedTo(box.size()) != needed)
        painter->setClipRect(rect(), Qt::IntersectClip);
    _text.draw(*painter, box.topLeft(), std::max(box.width(), needed.width()), wrapWidth());
}

QSizeF Label::contentSize(Constraint constraint) const {
    return _text.size(_wordWrap ? constraint.width : std::nullopt);
}

std::optional<qreal> Label::wrapWidth() const {
    return _wordWrap ? std::optional(contentRect().width()) : std::nullopt;
}

void Label::onTouch(const TouchEvent& event) {
    if (!event.touch().isTap())
        return;
    const QRectF box = contentRect();
    const QString link = _text.linkAt(mapFromScene(event.touch().position) - box.topLeft(), box.width(), wrapWidth());
    if (link.isEmpty())
        return;
    if (const Status opened = Runtime::current().desktop().openUrl(QUrl(link)); !opened)
        qCWarning(trace).noquote() << "Cannot open a link -" << opened.error().message;
}

} // namespace tavelo
