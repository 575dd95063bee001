/*
 * Joins the page manager, which loads the pictures, with the scroller, which holds the two page
 * sides and the zoom. A page change goes through `changePage` to the manager and comes back in
 * `onPageArrived`, first for the left side and then for the right, where `updateSpread` brings
 * everything around the pages up to date. Calls for the pen, the selection and the marks are
 * passed on to both sides, since the user may work on either. Touches and the events of the tools
 * come back here, and decide between a zoom, the action of a mark and the popup for selected text.
 */
#include "view/book/PageRenderer.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "model/Annotation.h"
#include "platform/system/Runtime.h"
#include "popups/selection/SelectTextPopup.h"
#include "utils/Global.h"
#include "view/book/PageHolder.h"
#include "view/book/PageScroller.h"
#include "view/book/display/MarkLayer.h"
#include "view/book/drawing/DrawingImage.h"
#include "view/book/drawing/DrawingSelectionImage.h"

namespace tavelo {
namespace {

using enum PageMode;

constexpr QRgb WHITE_BACKGROUND = 0xEDEEEF;
constexpr QRgb GREY_BACKGROUND = 0x414042;
/// A tap on a mark waits this long for a second one, which would make it a zoom.
constexpr double ONE_TAP_SECONDS = 0.3;

// Each of these events has both mark layers wait for a place for a mark of the given type.
constexpr std::pair<EventType, int> MARK_TYPE_BY_EVENT[] = {
    {TaveloEvent::ADD_NOTE_ANNOTATION, Annotation::TYPE_NOTE},
    {TaveloEvent::ADD_DOCUMENT_ANNOTATION, Annotation::TYPE_FILE},
    {TaveloEvent::ADD_LINK_ANNOTATION, Annotation::TYPE_LINK},
    {TaveloEvent::ADD_YOUTUBE_ANNOTATION, Annotation::TYPE_YOUTUBE},
    {TaveloEvent::ADD_AUDIO_ANNOTATION, Annotation::TYPE_AUDIO},
    {TaveloEvent::ADD_VIDEO_ANNOTATION, Annotation::TYPE_VIDEO},
    {TaveloEvent::ADD_PHOTO_ANNOTATION, Annotation::TYPE_PHOTO},
};

bool isOdd(int page) {
    // Compared with 0 and not with 1, because -1 % 2 is -1 in C++.
    return page % 2 != 0;
}

} // namespace

PageRenderer::PageRenderer() : _scrollContainer(add<PageScroller>()), _selectTextPopup(make<SelectTextPopup>()) {
    setWhiteBackground();

    _pageManager.addEventListener(TaveloEvent::UPDATE_LEFT_PAGE, this, [this] { onPageArrived(Side::Left); });
    _pageManager.addEventListener(TaveloEvent::UPDATE_RIGHT_PAGE, this, [this] { onPageArrived(Side::Right); });
    _pageManager.addEventListener(TaveloEvent::BOOK_DAMAGED, this, &PageRenderer::dispatchEvent);
    for (const Side side : SIDES) {
        holder(side).addEventListener(TouchEvent::TOUCH, this,
                                      [this, side](const TouchEvent& event) { onPageTouch(side, event); });
        // Remembers the side on which a selection begins, for a note that may be made from it
        // later in `onSelectionNote`.
        holder(side).addEventListener(TaveloEvent::BEGIN_SELECTION, this, [this, side] { _addNotePage = side; });

        MarkLayer* marks = &holder(side).marks();
        for (const auto& [event, type] : MARK_TYPE_BY_EVENT)
            addEventListener(event, marks, [marks, type = type] { marks->placeNewAnnotation(type); });
        // A mark put down on one side ends the waiting on both.
        addEventListener(TaveloEvent::ADD_ANNOTATION_COMPLETE, marks, &MarkLayer::stopNewAnnotation);
    }

    addEventListener(TaveloEvent::BEGIN_DRAWING, this, &PageRenderer::onToolTakesDrag);
    addEventListener(TaveloEvent::BEGIN_SELECTION, this, &PageRenderer::onToolTakesDrag);
    addEventListener(TaveloEvent::STOP_DRAWING, this, [this] { _scrollContainer->setDragsScroll(true); });
    addEventListener(TaveloEvent::STOP_SELECTION, this, &PageRenderer::onSelectionStopped);
    for (const EventType type : {TaveloEvent::SHOW_HINT, TaveloEvent::HIDE_HINT})
        addEventListener(type, _selectTextPopup, &SelectTextPopup::removeFromParentWithAnimation);
    _selectTextPopup->addEventListener(TaveloEvent::ADD_SELECTION_TEXT, this, &PageRenderer::onSelectionText);
    _selectTextPopup->addEventListener(TaveloEvent::ADD_SELECTION_NOTE, this, &PageRenderer::onSelectionNote);
}

void PageRenderer::setWhiteBackground() {
    setBackground(Texture::fromColor({1, 1}, WHITE_BACKGROUND));
}

void PageRenderer::setGrayBackground() {
    setBackground(Texture::fromColor({1, 1}, GREY_BACKGROUND));
}

void PageRenderer::setMediaIconsSize(int size) {
    // 0 gives icons of the plain size, and any other number doubles them.
    for (PageHolder* page : holders())
        page->marks().setAnnotationsSizeScale(size == 0 ? 1 : 2);
}

void PageRenderer::setShowsUserAnnotations(bool shows) {
    for (PageHolder* page : holders())
        page->marks().setShowsUserAnnotations(shows);
}

void PageRenderer::loadInitialPages() {
    _pageManager.loadInitialPages(_scrollContainer->pageFit());
    // The pictures are still to come, but the page number and the look of the spread are made
    // right for the book's start. `onPageArrived` does this again when they are there.
    updateSpread();
}

void PageRenderer::destroy() {
    // A tap still waiting would raise the action of a mark from the book that is being closed.
    _delayedOneTap.stop();
    // Left in place, it would turn the first load of the next book into a zoom.
    _pendingZoomOut.reset();
    _selectTextPopup->removeFromParent();
    // The holders give up their pages before the manager lets go of the textures.
    for (PageHolder* page : holders())
        page->setPage(std::nullopt, {});
    _pageManager.destroy();
    _scrollContainer->reset();
}

void PageRenderer::restoreAnnotations() {
    std::ranges::for_each(holders(), &PageHolder::restoreAnnotations);
}

void PageRenderer::restoreDrawings() {
    std::ranges::for_each(holders(), &PageHolder::restoreDrawings);
}

void PageRenderer::highlightSearch() {
    std::ranges::for_each(holders(), &PageHolder::highlight);
}

PageMode PageRenderer::pageMode() const {
    return _scrollContainer->pageMode();
}

void PageRenderer::nextPage() {
    step(1);
}

void PageRenderer::previousPage() {
    step(-1);
}

void PageRenderer::goToPage(int page) {
    // Bookmarks come from other users too, and may name any number.
    if (isBusy() || page < Global::MIN_PAGE || page > Global::MAX_PAGE)
        return;
    if (pageMode() == PAGE_MODE_ONE)
        changePage(page - _pageManager.pageIndex(_scrollContainer->currentSide()));
    else
        changePage((isOdd(page) ? page - 1 : page) - _pageManager.pageIndex(Side::Left));
}

void PageRenderer::startFreeDrawing() {
    for (PageHolder* page : holders())
        page->pen().startFreeDrawing(page->pageImage());
}

void PageRenderer::startDirectDrawing() {
    for (PageHolder* page : holders())
        page->pen().startDirectDrawing(page->pageImage());
}

void PageRenderer::startDeleteDrawing() {
    for (PageHolder* page : holders())
        page->pen().startDeleteDrawing(page->pageImage());
}

void PageRenderer::stopDrawing() {
    for (PageHolder* page : holders())
        page->pen().stopDrawing();
}

void PageRenderer::setDrawingColor(QRgb color) {
    for (PageHolder* page : holders())
        page->pen().setCurrentColor(color);
}

void PageRenderer::setDrawingBrush(double size) {
    for (PageHolder* page : holders())
        page->pen().setCurrentThickness(size);
}

void PageRenderer::startSelectionDrawing() {
    for (PageHolder* page : holders())
        page->selection().startSelectionDrawing(page->pageImage());
}

void PageRenderer::startUnSelectionDrawing() {
    for (PageHolder* page : holders())
        page->selection().startUnSelectionDrawing(page->pageImage());
}

void PageRenderer::stopSelectionDrawing() {
    for (PageHolder* page : holders())
        page->selection().stopSelectionDrawing();
}

void PageRenderer::stopPlaceAnnotation() {
    for (PageHolder* page : holders())
        page->marks().stopPlaceAnnotation();
}

void PageRenderer::completeAnnotationPlacement(Side side, const AnnotationItemPtr& item) {
    holder(side).marks().completeAnnotationPlacement(item);
    // The other side was waiting for the same mark, and has to be told that it is settled.
    holder(opposite(side)).marks().stopPlaceAnnotation();
}

void PageRenderer::removeAnnotationItem(const AnnotationItemPtr& item) {
    // Both sides are asked, so the caller need not know where the mark stands.
    for (PageHolder* page : holders())
        page->marks().removeAnnotationItem(item);
}

PageHolder& PageRenderer::holder(Side side) const {
    return _scrollContainer->holder(side);
}

std::array<PageHolder*, 2> PageRenderer::holders() const {
    return {&holder(Side::Left), &holder(Side::Right)};
}

bool PageRenderer::isBusy() const {
    return isLoading() || _scrollContainer->animating();
}

void PageRenderer::step(int direction) {
    if (!isLoading())
        changePage(pageMode() == PAGE_MODE_ONE ? direction : 2 * direction);
}

void PageRenderer::changePage(int offset) {
    _pageManager.changePage(offset, _scrollContainer->pageFit());
}

void PageRenderer::onPageArrived(Side side) {
    holder(side).setPage(_pageManager.pageIndex(side), _pageManager.texture(side));
    // The rest concerns both pages, and waits for the right one, which comes last.
    if (side == Side::Left)
        return;

    // Taken out as it is read, so that the next page change is an ordinary one. `zoom` calls
    // `updateSpread` itself.
    if (const std::optional<Side> zoomOut = std::exchange(_pendingZoomOut, std::nullopt))
        return zoom(PAGE_MODE_TWO, *zoomOut);
    _scrollContainer->setScrollPosition({0, 0});
    updateSpread();
}

void PageRenderer::switchPageMode(Side side) {
    if (isBusy())
        return;
    const int leftPage = _pageManager.pageIndex(Side::Left);
    // Going in needs no other pages. Going out can be done at once when the left page is even, as
    // the two pages then belong together.
    if (pageMode() == PAGE_MODE_TWO || !isOdd(leftPage))
        return zoom(pageMode() == PAGE_MODE_TWO ? PAGE_MODE_ONE : PAGE_MODE_TWO, side);

    // Single steps have left an odd page on the left. The page on screen has to change sides to get its true neighbour.
    const bool goesLeft = side == Side::Right && leftPage + 1 < Global::MAX_PAGE;
    // Set before the change is asked for, because `onPageArrived` looks for it when the pages
    // come.
    _pendingZoomOut = goesLeft ? Side::Left : Side::Right;
    changePage(goesLeft ? 1 : -1);
}

void PageRenderer::zoom(PageMode mode, Side side) {
    _scrollContainer->switchPageMode(mode, side);
    updateSpread();
}

void PageRenderer::updateSpread() {
    // What it would act on is no longer under it.
    _selectTextPopup->removeFromParentWithAnimation();

    const bool isSpread = pageMode() == PAGE_MODE_TWO;
    // The shadow and the ruler belong to the open spread, and a page with a negative number goes
    // without them there too.
    for (const Side side : SIDES)
        holder(side).setUseShadowAndRuler(isSpread && _pageManager.pageIndex(side) >= 0);
    _scrollContainer->setUseGap(_pageManager.pageIndex(Side::Left) == Global::MIN_PAGE);
    _scrollContainer->setHidesRightPage(_pageManager.pageIndex(Side::Right) == Global::MAX_PAGE - 1);

    // Written before the events go out, so that a listener which reads it finds the new page. A
    // spread counts as its left page.
    Global::currentPage = _pageManager.pageIndex(isSpread ? Side::Left : _scrollContainer->currentSide());
    dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_BOOKMARK_STATE));
    dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_CURRENT_PAGE, PagePayload{Global::currentPage}));
}

void PageRenderer::onPageTouch(Side side, const TouchEvent& event) {
    if (event.touch().phase != TouchPhase::Ended)
        return;
    // The end of a second tap stops the wait begun by the first, so a double tap zooms without
    // also raising the mark's action.
    _delayedOneTap.stop();
    // With another tool in hand a double tap does not zoom, and on a mark it starts the wait
    // again.
    if (event.touch().tapCount > 1 && _toolMode == ToolMode::CURSOR) {
        switchPageMode(side);
    } else if (const auto* icon = dynamic_cast<const BaseAnnotation*>(event.target())) {
        // The wait keeps the item and not the icon, which may have gone with its page by the time
        // the action is raised.
        _delayedOneTap.start(ONE_TAP_SECONDS, [this, item = icon->item] {
            dispatchEvent(TaveloEvent(TaveloEvent::DO_ACTION, MarkPayload{item}));
        });
    }
}

void PageRenderer::onToolTakesDrag() {
    _selectTextPopup->removeFromParentWithAnimation();
    // Otherwise the drag that draws or selects would move the page as well.
    _scrollContainer->setDragsScroll(false);
}

void PageRenderer::onSelectionStopped(const TaveloEvent& event) {
    _scrollContainer->setDragsScroll(true);
    // A selection that ends without a payload has nothing to offer, but the scroller has its drag
    // back by now.
    if (!event.hasObject())
        return;
    const auto& [point, text] = event.object<SelectionPayload>();
    // Kept in stage coordinates, as `onSelectionNote` may need it after the popup has closed.
    _addNotePoint = point;
    _selectTextPopup->text = text;

    // It may still be on its way out from the last selection.
    _selectTextPopup->removeFromParent();
    addChild(_selectTextPopup);
    const QPointF corner = mapFromScene(point);
    const QSizeF room = size() - _selectTextPopup->measure();
    // Keeps the popup inside the view: with 1000 of width and a popup of 300, a point at 900 is
    // drawn back to 700. The outer `max` wins when the popup is larger than the view and the room
    // is negative, so its top left corner stays in sight.
    _selectTextPopup->setPos(std::max<qreal>(0, std::min(corner.x(), room.width())),
                             std::max<qreal>(0, std::min(corner.y(), room.height())));
}

void PageRenderer::onSelectionText() {
    _selectTextPopup->removeFromParentWithAnimation();
    Runtime::current().desktop().setClipboardText(_selectTextPopup->text);
}

void PageRenderer::onSelectionNote() {
    _selectTextPopup->removeFromParentWithAnimation();
    // The note goes to the side where the selection began, at the point that came with it, and
    // starts with the selected text.
    holder(_addNotePage).marks().addNewAnnotationDirectly(_addNotePoint, _selectTextPopup->text);
}

} // namespace tavelo
