// The column of buttons that slides down from behind the shelf's title bar. Each button sends it back up and raises its
// event: `NET_LOGOUT`, `NET_DELETE`, `NET_HOME` or `NET_HELP`.
#pragma once

#include "view/panels/base/SlidingPanel.h"

namespace tavelo {

class BookshelfUserMenu : public SlidingPanel {
    Q_OBJECT

public:
    BookshelfUserMenu();

    void hide() override;
    qreal targetTop() const { return offset(); }
};

} // namespace tavelo
