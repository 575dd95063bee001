// Shows a text. It is plain unless the label is told that it is HTML.
#pragma once

#include "platform/display/Touch.h"
#include "platform/kit/Control.h"
#include "platform/kit/TextBlock.h"

namespace tavelo {

class Label : public Control {
    Q_OBJECT

public:
    enum class Fitting {
        Clip,   ///< The text starts at the top, and is cut off at the label's edges.
        Elide,  ///< A plain text that is too high ends with an ellipsis, on the last whole line that fits.
        Shrink, ///< The text is centred in the label's height, and set smaller where it would not fit.
    };

    using Control::Control;

    const QString& text() const { return _text.text(); }
    void setText(const QString& text);

    const TextFormat& textFormat() const { return _text.format(); }
    void setTextFormat(const TextFormat& format);

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);

    /// For a box of a fixed size whose text comes from outside.
    void setFitting(Fitting fitting);

    /// In HTML, a tap on a link opens its address in the browser.
    void setMarkup(TextBlock::Markup markup);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF contentSize(Constraint constraint) const override;
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    std::optional<qreal> wrapWidth() const;
    void paintShrunk(QPainter& painter) const;
    void onTouch(const TouchEvent& event);

    TextBlock _text;
    bool _wordWrap = false;
    Fitting _fitting = Fitting::Clip;
};

} // namespace tavelo
