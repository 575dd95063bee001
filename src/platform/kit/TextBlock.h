// Text that is measured and drawn in a format: the inside of labels and of button captions.
#pragma once

#include "platform/kit/TextFormat.h"

#include <QTextLayout>

namespace tavelo {

class TextBlock {
public:
    enum class Markup { Plain, Html };

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    /// HTML gives colours, weights and links. It is for the application's own texts, never for those of a book.
    void setMarkup(Markup markup);

    /// Lines break at line feeds, and between words to fit `wrapWidth` where there is one.
    QSizeF size(std::optional<qreal> wrapWidth = {}) const;
    /// Draws from `corner` on, with each line aligned within `width`. Lines beyond `height` give way to an ellipsis.
    void draw(QPainter& painter, QPointF corner, qreal width, std::optional<qreal> wrapWidth = {},
              qreal height = qInf()) const;
    /// The address of the link at `point`, measured from the corner; empty where there is none.
    QString linkAt(QPointF point, qreal width, std::optional<qreal> wrapWidth = {}) const;

private:
    void layOut(std::optional<qreal> wrapWidth) const;
    void readHtml() const;
    /// What makes up the difference between the format's size and the font's whole pixels.
    qreal fontScale() const { return _format.size / _layout.font().pixelSize(); }
    void drawElided(QPainter& painter, const QTextLine& line, qreal width) const;
    qreal indent(const QTextLine& line, qreal width) const;

    QString _text;
    TextFormat _format;
    Markup _markup = Markup::Plain;

    mutable QTextLayout _layout;
    mutable bool _isLaidOut = false;
    mutable std::optional<qreal> _wrapWidth;
    mutable QSizeF _size;
};

} // namespace tavelo
