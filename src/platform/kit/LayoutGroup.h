// The plain container. It has an anchor layout unless it is given another.
#pragma once

#include "platform/kit/Control.h"
#include "platform/kit/Layout.h"

namespace tavelo {

class LayoutGroup : public Control {
    Q_OBJECT

public:
    using Control::Control;

    void setLayout(Layout layout) {
        _layout = layout;
        invalidateSize();
    }

protected:
    QSizeF contentSize(Constraint constraint) const override { return measureChildren(_layout, *this, constraint); }
    void layout() override { arrangeChildren(_layout, *this, contentRect()); }

private:
    Layout _layout;
};

} // namespace tavelo
