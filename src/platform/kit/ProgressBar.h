// A track, which is the control's background, filled from the left. A bar that is higher than its track takes the
// touches over its whole height, and draws the track in the middle at the track's own height.
#pragma once

#include "platform/kit/Control.h"

namespace tavelo {

class ProgressBar : public Control {
    Q_OBJECT

public:
    using Control::Control;

    qreal value() const { return _value; }
    /// From 0 to 1. Anything else is brought into that range.
    void setValue(qreal value);
    void setFillSkin(Skin fill);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF contentSize(Constraint) const override { return background().size(); }

private:
    QRectF trackRect() const;

    qreal _value = 0;
    Skin _fill;
};

} // namespace tavelo
