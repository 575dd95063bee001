// The bar across the top of the shelf. Its exit button raises `CLOSE`, and its user button `Event::TRIGGERED`.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfTitleBar : public LayoutGroup {
    Q_OBJECT

public:
    BookshelfTitleBar();
};

} // namespace tavelo
