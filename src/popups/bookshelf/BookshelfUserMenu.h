// The column of buttons that slides down from behind the shelf's title bar. Each button sends it back up and raises its
// event: `NET_LOGOUT`, `NET_DELETE`, `NET_HOME` or `NET_HELP`.
#pragma once

#include "platform/display/Tween.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfUserMenu : public LayoutGroup {
    Q_OBJECT

public:
    BookshelfUserMenu();

    /// Changes only when a slide ends.
    bool isHided() const { return _isHided; }
    void show();
    void hide();

private:
    void slide(qreal from, qreal targetTop, std::function<void()> arrived);

    bool _isHided = true;
    Tween _tween;
};

} // namespace tavelo
