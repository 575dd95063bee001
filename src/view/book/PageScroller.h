// The area in which the two page holders stand: side by side, or with one of them as wide as the view, which then
// scrolls over it.
#pragma once

#include "platform/kit/Scroller.h"
#include "view/book/PageFit.h"

namespace tavelo {

class PageHolder;

class PageScroller : public Scroller {
    Q_OBJECT

public:
    PageScroller();

    PageHolder& holder(Side side) const { return *_holders[side]; }
    /// How a page that arrives now is going to be shown.
    PageFit pageFit() const;

    PageMode pageMode() const { return _pageMode; }
    /// The side of the last switch. In one-page mode it is the one on screen.
    Side currentSide() const { return _currentSide; }
    /// Zooms into the page on that side, or back out so that the page on screen ends up there.
    void switchPageMode(PageMode mode, Side side);
    bool animating() const;
    /// Back to the spread at once.
    void reset();

    /// Sets the two covers a little apart.
    void setUseGap(bool use);
    /// Past the last page there is nothing on the right.
    void setHidesRightPage(bool hides);
    /// While a tool has the drags only the wheel scrolls.
    void setDragsScroll(bool scroll) { _dragsScroll = scroll; }

protected:
    QSizeF layoutContent() override;
    bool scrollsWith(const Touch&) const override { return _dragsScroll; }

private:
    QRectF spreadBox(Side side) const;
    bool isHidden(Side side) const { return side == Side::Right && _hidesRightPage; }

    BySide<PageHolder*> _holders;
    PageMode _pageMode = PageMode::PAGE_MODE_TWO;
    Side _currentSide = Side::Left;
    bool _useGap = false;
    bool _hidesRightPage = false;
    bool _dragsScroll = true;
};

} // namespace tavelo
