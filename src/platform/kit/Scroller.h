// The base of everything that scrolls: by drag, with momentum and elastic edges or from page to page, and by wheel.
// Once a touch has become a drag the scroller takes it over, so it never ends as a tap on the content.
#pragma once

#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/kit/Control.h"

namespace tavelo {

class Button;

class Scroller : public Control {
    Q_OBJECT

public:
    /// Raised on the scroller when a drag or an animation starts it from rest, and when it is at rest again.
    static constexpr EventType SCROLL_START = "scrollStart";
    static constexpr EventType SCROLL_COMPLETE = "scrollComplete";

    /// A thumb that floats over the content while it scrolls vertically.
    struct ScrollBar {
        StyleName thumbStyle;
        qreal padding = 0; ///< Between the thumb and the edge.
    };

    explicit Scroller(StyleName styleName = {}, Anchors anchors = {});

    /// Vertical at first. With none, drags are left to the content.
    void setDirections(Qt::Orientations directions);
    /// Pages lie side by side, each as wide as the view.
    void setSnapToPages(bool snap) { _snapToPages = snap; }
    void setElasticEdges(bool elastic) { _elasticEdges = elastic; }
    void setScrollBar(const ScrollBar& scrollBar);

    QPointF scrollPosition() const { return _position; }
    QPointF maxScrollPosition() const { return _maxPosition; }
    /// Goes there at once, and ends whatever scrolling was under way.
    void setScrollPosition(QPointF position);
    void scrollTo(QPointF position, double seconds, const QEasingCurve& easing = QEasingCurve::OutCubic);
    bool isScrolling() const { return _scrolling; }

    /// The page that is shown or, during an animation, the one that it leads to.
    int pageIndex() const { return _pageIndex; }
    int pageCount() const;
    void scrollToPage(int index, double seconds);

protected:
    /// The parent of all that scrolls.
    DisplayObject* canvas() const { return _canvas; }
    QSizeF viewSize() const { return contentRect().size(); }
    /// Scrolls as little as it takes to show the content between two heights. Where that is too tall, `top` wins.
    void reveal(qreal top, qreal bottom);

    /// Lays the content out for `viewSize`, and gives its whole size.
    virtual QSizeF layoutContent() = 0;
    /// The scroll position has changed, or the content has been laid out.
    virtual void viewMoved() {}
    /// Whether a drag with this touch is one for the scroller.
    virtual bool scrollsWith(const Touch&) const { return true; }

    void layout() final;
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    struct Drag {
        int touchId;
        QPointF startPosition;
        bool captured = false;
        QList<std::pair<double, QPointF>> trail{}; ///< The recent places of the touch, with their times.
    };

    void onTouch(const TouchEvent& event);
    void onWheel(const WheelEvent& event);
    void beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    void captureDrag();
    bool isDragging() const { return _drag && _drag->captured; }
    /// Lets go with `velocity`, in pixels of scroll position per second.
    void release(QPointF velocity);

    QPointF along(QPointF vector) const;
    QPointF clamped(QPointF position) const;
    void moveTo(QPointF position);
    void setScrolling(bool scrolling);
    void placeThumb();
    void halt();

    DisplayObject* _view = add<DisplayObject>();
    DisplayObject* _canvas;
    Button* _thumb = nullptr;
    qreal _thumbPadding = 0;

    Qt::Orientations _directions = Qt::Vertical;
    bool _snapToPages = false;
    bool _elasticEdges = true;

    QPointF _position;
    QPointF _maxPosition;
    QPointF _destination;
    int _pageIndex = 0;
    bool _scrolling = false;
    bool _glidesFromDrag = false;
    std::optional<Drag> _drag;
    Tween _motion;
    Tween _thumbFade;
};

} // namespace tavelo
