// The page view. It turns the pages, zooms on a double tap, opens a tapped mark by `DO_ACTION`, and hands the tools to
// both pages. It tells where the reader is by `UPDATE_BOOKMARK_STATE` and `UPDATE_CURRENT_PAGE`; the events of the
// pages' layers bubble through it, and so does the page manager's `BOOK_DAMAGED`. A step to the next or the previous
// pages is dropped while pages load, but taken while a zoom runs; a jump to a page and a double tap are dropped in both
// cases.
//
// One of the `ADD_*_ANNOTATION` events, raised on it, starts the placing of a mark of that kind.
#pragma once

#include "enum/ToolMode.h"
#include "model/AnnotationItem.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/kit/LayoutGroup.h"
#include "view/book/PageManager.h"

namespace tavelo {

class PageHolder;
class PageScroller;
class SelectTextPopup;
class TaveloEvent;

class PageRenderer : public LayoutGroup {
    Q_OBJECT

public:
    PageRenderer();

    void setWhiteBackground();
    void setGrayBackground();
    /// Anything but 0 doubles the icons of the marks.
    void setMediaIconsSize(int size);
    /// Shows or hides the user's own marks, and so those of a downloaded explanation.
    void setShowsUserAnnotations(bool shows);

    /// Shows the covers of the book that is open. The view should have its size by then.
    void loadInitialPages();
    /// Lets go of the book, and of the zoom.
    void destroy();
    // Each takes its part of the two pages from the model again.
    void restoreAnnotations();
    void restoreDrawings();
    void highlightSearch();

    PageMode pageMode() const;
    bool isLoading() const { return _pageManager.isLoading(); }
    void nextPage();
    void previousPage();
    void goToPage(int page);

    /// A double tap zooms only with the cursor tool.
    void setToolMode(ToolMode mode) { _toolMode = mode; }
    void startFreeDrawing();
    void startDirectDrawing();
    void startDeleteDrawing();
    void stopDrawing();
    void setDrawingColor(QRgb color);
    void setDrawingBrush(double size);
    void startSelectionDrawing();
    void startUnSelectionDrawing();
    void stopSelectionDrawing();

    /// Abandons the placing of a mark, also of one that has been put down.
    void stopPlaceAnnotation();
    /// Turns the mark that has been put down on that side into `item`.
    void completeAnnotationPlacement(Side side, const AnnotationItemPtr& item);
    void removeAnnotationItem(const AnnotationItemPtr& item);

private:
    PageHolder& holder(Side side) const;
    std::array<PageHolder*, 2> holders() const;
    bool isBusy() const;

    void step(int direction);
    void changePage(int offset);
    void onPageArrived(Side side);
    void switchPageMode(Side side);
    void zoom(PageMode mode, Side side);
    void updateSpread();

    void onPageTouch(Side side, const TouchEvent& event);
    void onToolTakesDrag();
    void onSelectionStopped(const TaveloEvent& event);
    void onSelectionText();
    void onSelectionNote();

    PageScroller* _scrollContainer;
    PageManager _pageManager;
    ToolMode _toolMode = ToolMode::CURSOR;
    DelayedCall _delayedOneTap;
    /// The side to zoom out to, once the pages that are loading have come.
    std::optional<Side> _pendingZoomOut;

    SelectTextPopup* _selectTextPopup;
    Side _addNotePage = Side::Left;
    QPointF _addNotePoint;
};

} // namespace tavelo
