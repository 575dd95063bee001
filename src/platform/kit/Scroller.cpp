#include "platform/kit/Scroller.h"

#include "platform/display/Stage.h"
#include "platform/kit/Button.h"

#include <cmath>

namespace tavelo {
namespace {

/// Past an edge the content follows the finger only this much.
constexpr qreal ELASTICITY = 0.33;
/// The speed of a release is that of its last moments.
constexpr double TRAIL_SECONDS = 0.1;
constexpr qreal MIN_THROW_SPEED = 100;
constexpr qreal MAX_THROW_SPEED = 8000;
constexpr double THROW_SECONDS = 1.2;
constexpr double SETTLE_SECONDS = 0.3;
constexpr double PAGE_SECONDS = 0.5;
constexpr double WHEEL_SECONDS = 0.15;
constexpr double THUMB_FADE_SECONDS = 0.5;
constexpr qreal MIN_THUMB_LENGTH = 24;
/// A cubic ease-out starts at this many times its mean speed.
constexpr qreal INITIAL_SLOPE = 3;

qreal length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

/// Leaves its children as the scroller has arranged them.
class Canvas : public DisplayObject {
    void layout() override {}
};

} // namespace

Scroller::Scroller(StyleName styleName, Anchors anchors)
    : Control(styleName, std::move(anchors)), _canvas(_view->add<Canvas>()) {
    _view->setClipsContent(true);
    addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &Scroller::onWheel);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Scroller::halt);
}

void Scroller::setDirections(Qt::Orientations directions) {
    _directions = directions;
    if (!isDragging())
        _drag.reset();
}

void Scroller::setScrollBar(const ScrollBar& scrollBar) {
    if (_thumb)
        _thumb->dispose();
    _thumb = add<Button>(scrollBar.thumbStyle);
    _thumb->setTouchable(false);
    _thumb->setOpacity(0);
    _thumbPadding = scrollBar.padding;
}

void Scroller::setScrollPosition(QPointF position) {
    scrollTo(position, 0);
}

void Scroller::scrollTo(QPointF position, double seconds, const QEasingCurve& easing) {
    _drag.reset();
    _glidesFromDrag = false;
    _destination = clamped(position);
    if (_snapToPages && viewSize().width() > 0)
        _pageIndex = qRound(_destination.x() / viewSize().width());

    if (seconds <= 0 || _destination == _position) {
        _motion.stop();
        moveTo(_destination);
        setScrolling(false);
        return;
    }
    _motion.start(
        seconds, easing, [this, start = _position](qreal t) { moveTo(start + (_destination - start) * t); },
        [this] { setScrolling(false); });
    setScrolling(true);
}

int Scroller::pageCount() const {
    constexpr qreal ROUNDING_NOISE = 1e-6;
    return viewSize().width() > 0 ? 1 + int(std::ceil(_maxPosition.x() / viewSize().width() - ROUNDING_NOISE)) : 1;
}

void Scroller::scrollToPage(int index, double seconds) {
    scrollTo({std::clamp(index, 0, pageCount() - 1) * viewSize().width(), _position.y()}, seconds);
}

void Scroller::reveal(qreal top, qreal bottom) {
    setScrollPosition({0, std::min(top, std::max(_position.y(), bottom - viewSize().height()))});
}

void Scroller::layout() {
    _view->arrange(contentRect());

    const QSizeF overflow = (layoutContent() - viewSize()).expandedTo({0, 0});
    _maxPosition = {overflow.width(), overflow.height()};
    if (_snapToPages) {
        _pageIndex = std::min(_pageIndex, pageCount() - 1);
        _destination.setX(_pageIndex * viewSize().width());
    }
    _destination = clamped(_destination);
    moveTo(_scrolling ? _position : _destination);
}

void Scroller::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::Began)
        beginDrag(touch);
    // Taking a touch over cancels it for the content, and that passes by here too.
    if (!_drag || _drag->touchId != touch.id || (_drag->captured && event.target() != this))
        return;
    if (touch.phase == TouchPhase::Moved)
        continueDrag(touch);
    else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
        endDrag(touch);
}

void Scroller::onWheel(const WheelEvent& event) {
    QPointF distance = event.distance();
    if (_directions == Qt::Horizontal && distance.x() == 0)
        distance = distance.transposed();
    distance = along(distance);
    if (distance.isNull() || along(_maxPosition).isNull() || isDragging())
        return;

    event.stopPropagation();
    if (!_snapToPages)
        scrollTo(_destination + distance, WHEEL_SECONDS);
    else if (!_scrolling)
        scrollToPage(_pageIndex + (distance.x() > 0 ? 1 : -1), PAGE_SECONDS);
}

void Scroller::beginDrag(const Touch& touch) {
    // A touch that was not taken over can end unheard, when its target goes. So it never stands in the way of the next.
    if (isDragging() || !_directions || !scrollsWith(touch))
        return;
    _drag = Drag{touch.id, _position};
    _drag->trail.append({FrameClock::current().now(), touch.position});
    // A finger that stops a throw does not tap what happens to be under it.
    if (_motion.isRunning() && _glidesFromDrag)
        captureDrag();
}

void Scroller::continueDrag(const Touch& touch) {
    const double now = FrameClock::current().now();
    _drag->trail.removeIf([&](const auto& sample) { return sample.first < now - TRAIL_SECONDS; });
    _drag->trail.append({now, touch.position});

    const QPointF pull = along(touch.startPosition - touch.position);
    if (!_drag->captured && length(pull) <= Touch::TAP_SLOP)
        return;
    const QPointer self(this);
    captureDrag();
    if (!self || !_drag)
        return;
    const QPointF wanted = _drag->startPosition + pull;
    const QPointF inside = clamped(wanted);
    moveTo(inside + (wanted - inside) * (_elasticEdges ? ELASTICITY : 0));
}

void Scroller::endDrag(const Touch& touch) {
    const Drag drag = *std::exchange(_drag, std::nullopt);
    if (!drag.captured)
        return;

    const double now = FrameClock::current().now();
    const auto first = std::ranges::find_if(drag.trail, [&](const auto& s) { return s.first >= now - TRAIL_SECONDS; });
    const bool isThrown = touch.phase == TouchPhase::Ended && first != drag.trail.end() && now > first->first;
    release(isThrown ? along(first->second - touch.position) / (now - first->first) : QPointF());
}

void Scroller::captureDrag() {
    if (!stage() || std::exchange(_drag->captured, true))
        return;
    _motion.stop();
    _drag->startPosition = _position;
    const QPointer self(this);
    stage()->touches().capture(_drag->touchId, this);
    if (self && _drag)
        setScrolling(true);
}

void Scroller::release(QPointF velocity) {
    const qreal speed = length(velocity);
    const bool isThrown = speed >= MIN_THROW_SPEED;
    const QPointer self(this);

    if (_snapToPages) {
        const qreal page = _position.x() / std::max<qreal>(viewSize().width(), 1);
        const qreal nextPage = velocity.x() > 0 ? std::floor(page) + 1 : std::ceil(page) - 1;
        scrollToPage(qRound(isThrown ? nextPage : page), PAGE_SECONDS);
    } else if (isThrown && clamped(_position) == _position) {
        // The content leaves the finger at the finger's speed, also when an edge cuts its way short.
        const qreal startSpeed = std::min(speed, MAX_THROW_SPEED);
        const QPointF end = clamped(_position + velocity / speed * startSpeed * THROW_SECONDS / INITIAL_SLOPE);
        scrollTo(end, INITIAL_SLOPE * length(end - _position) / startSpeed);
    } else {
        scrollTo(_position, SETTLE_SECONDS);
    }
    if (self)
        _glidesFromDrag = true;
}

QPointF Scroller::along(QPointF vector) const {
    return {_directions.testFlag(Qt::Horizontal) ? vector.x() : 0, _directions.testFlag(Qt::Vertical) ? vector.y() : 0};
}

QPointF Scroller::clamped(QPointF position) const {
    return {std::clamp<qreal>(position.x(), 0, _maxPosition.x()), std::clamp<qreal>(position.y(), 0, _maxPosition.y())};
}

void Scroller::moveTo(QPointF position) {
    _position = position;
    _canvas->setPos(-position);
    placeThumb();
    viewMoved();
}

void Scroller::setScrolling(bool scrolling) {
    if (std::exchange(_scrolling, scrolling) == scrolling)
        return;
    if (_thumb && scrolling) {
        _thumbFade.stop();
        _thumb->setOpacity(1);
    } else if (_thumb) {
        _thumbFade.start(THUMB_FADE_SECONDS, QEasingCurve::InCubic, [this](qreal t) { _thumb->setOpacity(1 - t); });
    }
    dispatchEvent(Event(scrolling ? SCROLL_START : SCROLL_COMPLETE));
}

void Scroller::placeThumb() {
    if (!_thumb)
        return;
    _thumb->setVisible(_maxPosition.y() > 0);
    if (_maxPosition.y() <= 0)
        return;
    const QRectF track = contentRect();
    const qreal share = track.height() / (track.height() + _maxPosition.y());
    const qreal thumbLength = std::min(std::max(track.height() * share, MIN_THUMB_LENGTH), track.height());
    const qreal thumbWidth = _thumb->measure().width();
    const qreal progress = clamped(_position).y() / _maxPosition.y();
    _thumb->arrange({track.right() - _thumbPadding - thumbWidth,
                     track.top() + (track.height() - thumbLength) * progress, thumbWidth, thumbLength});
}

void Scroller::halt() {
    if (_scrolling)
        setScrollPosition(_destination);
    else
        _drag.reset();
}

} // namespace tavelo
