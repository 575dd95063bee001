/*
 * Keeps both page holders on one canvas and works out at each layout where they stand and which of
 * them shows. `switchPageMode` records the mode and side and starts the animation; `layoutContent`
 * reads these, and whether an animation still runs, to give boxes, visibility and scroll height.
 */
#include "view/book/PageScroller.h"

#include "events/TaveloEvent.h"
#include "platform/system/Window.h"
#include "view/book/PageHolder.h"

namespace tavelo {
namespace {

using enum PageMode;

/// In pixels, on each side of the spine.
constexpr qreal COVER_GAP = 10;

} // namespace

PageScroller::PageScroller() : Scroller({}, Anchors::fill()) {
    for (const Side side : {Side::Right, Side::Left})
        _holders[side] = canvas()->add<PageHolder>(side);
    setDirections({});
    addEventListener(TaveloEvent::UPDATE_RESIZE, this, &PageScroller::invalidateLayout);
}

// Both boxes of the spread have the same size, so the left one answers for either side: a view of
// 1000 by 700 gives 500 by 700.
PageFit PageScroller::pageFit() const {
    const QSizeF box = _pageMode == PAGE_MODE_ONE ? viewSize() : spreadBox(Side::Left).size();
    return {box, _pageMode, Window::current().devicePixelRatio()};
}

void PageScroller::switchPageMode(PageMode mode, Side side) {
    // When zoomed, the page on screen is the current one, whichever side is asked for. Its place
    // has to be read before the scroll position and the mode change.
    const PageHolder& onScreen = holder(_pageMode == PAGE_MODE_ONE && !isHidden(_currentSide) ? _currentSide : side);
    // The page starts from where it is seen, so the view can jump back to its top without anything moving.
    const QRectF start = onScreen.pageRect().translated(onScreen.pos() - scrollPosition());
    setScrollPosition({0, 0});

    _pageMode = mode;
    _currentSide = side;
    setDirections(mode == PAGE_MODE_ONE ? Qt::Vertical : Qt::Orientations());
    holder(opposite(side)).setPageMode(PAGE_MODE_TWO);
    holder(side).setPageMode(mode);
    canvas()->addChild(&holder(side));
    // `start` is in view coordinates, but a holder going back to the spread animates within its
    // own box. In a view 1000 wide without a gap, x = 0 becomes -500 for the right page.
    holder(side).animatePage(mode == PAGE_MODE_ONE ? start : start.translated(-spreadBox(side).topLeft()));
}

bool PageScroller::animating() const {
    return _holders.left->animating() || _holders.right->animating();
}

void PageScroller::reset() {
    // The switch starts an animation, which the loop then stops, so the spread is there at once.
    switchPageMode(PAGE_MODE_TWO, Side::Left);
    for (const Side side : SIDES)
        holder(side).stopAnimating();
}

void PageScroller::setUseGap(bool use) {
    _useGap = use;
    invalidateLayout();
}

void PageScroller::setHidesRightPage(bool hides) {
    _hidesRightPage = hides;
    invalidateLayout();
}

QSizeF PageScroller::layoutContent() {
    const bool isZoomed = _pageMode == PAGE_MODE_ONE;
    const bool isAtRest = !animating();
    for (const Side side : SIDES) {
        // The other page stays in its place until the zoomed one has covered it.
        const bool fillsView = isZoomed && (side == _currentSide || isAtRest);
        // If the current side is the hidden right one, nothing covers the left page, and it stays
        // visible.
        const bool isCovered = fillsView && side != _currentSide && !isHidden(_currentSide);
        holder(side).arrange(fillsView ? QRectF({}, viewSize()) : spreadBox(side));
        holder(side).setVisible(!isHidden(side) && !isCovered);
    }
    const bool scrolls = isZoomed && isAtRest && !isHidden(_currentSide);
    return {viewSize().width(), scrolls ? holder(_currentSide).restingRect().height() : 0};
}

QRectF PageScroller::spreadBox(Side side) const {
    const QSizeF half(viewSize().width() / 2, viewSize().height());
    const qreal gap = _useGap ? COVER_GAP : 0;
    // With the gap in a view 1000 wide, the boxes start at -10 and 510, so they stand 20 apart.
    return {QPointF(side == Side::Left ? -gap : half.width() + gap, 0), half};
}

} // namespace tavelo
