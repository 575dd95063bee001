// A spinner and a line of text, shown while the list of books is on its way.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfLoadingPopup : public LayoutGroup {
    Q_OBJECT

public:
    BookshelfLoadingPopup();
};

} // namespace tavelo
