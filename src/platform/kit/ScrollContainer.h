// A scrolling view of children in a layout: `container->content()->add<Label>()`.
#pragma once

#include "platform/kit/Layout.h"
#include "platform/kit/Scroller.h"

namespace tavelo {

class ScrollContainer : public Scroller {
    Q_OBJECT

public:
    using Scroller::Scroller;

    DisplayObject* content() const { return canvas(); }

    /// The children are laid out in the view; what reaches beyond it can be scrolled to.
    void setLayout(Layout layout) {
        _layout = layout;
        invalidateSize();
    }

protected:
    QSizeF contentSize(Constraint constraint) const override { return measureChildren(_layout, *canvas(), constraint); }
    QSizeF layoutContent() override { return arrangeChildren(_layout, *canvas(), {{}, viewSize()}); }

private:
    Layout _layout;
};

} // namespace tavelo
