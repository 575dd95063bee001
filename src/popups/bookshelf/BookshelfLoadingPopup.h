// A spinner and a line of text, shown while the list of books is on its way. They stand on a plate of their own, so
// that they read clearly over whatever lies behind, the sign-in form too.
//
// It takes the touches that land on it: what it covers is not ready to be used.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfLoadingPopup : public LayoutGroup {
    Q_OBJECT

public:
    BookshelfLoadingPopup();

protected:
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }
};

} // namespace tavelo
