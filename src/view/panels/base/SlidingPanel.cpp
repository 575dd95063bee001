#include "view/panels/base/SlidingPanel.h"

#include <cmath>

namespace tavelo {
namespace {

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

SlidingPanel::SlidingPanel(const Track& track) : _track(track) {
    hideAtOnce();
}

void SlidingPanel::show() {
    setTouchable(false);
    setVisible(true);
    slide(_track.hidden, _track.shown, [this] {
        setTouchable(true);
        _isHided = false;
    });
}

void SlidingPanel::hide() {
    // Owners close all their panels at every change of tool, and a slide that nobody sees is not worth its frames.
    if (_isHided && !_slide.isRunning())
        return;
    slide(_track.shown, _track.hidden, [this] { hideAtOnce(); });
}

void SlidingPanel::toggle() {
    if (_isHided)
        show();
    else
        hide();
}

void SlidingPanel::hideAtOnce() {
    _slide.stop();
    moveTo(_track.hidden);
    setVisible(false);
    setTouchable(false);
    _isHided = true;
}

void SlidingPanel::moveTo(qreal offset) {
    setAnchor(_track.edge, nextTo(movingAnchor().sibling, offset));
}

void SlidingPanel::slide(qreal from, qreal to, std::function<void()> arrive) {
    _slide.start(
        SLIDE_SECONDS, QEasingCurve::OutCubic, [=, this](qreal t) { moveTo(std::lerp(from, to, t)); },
        std::move(arrive));
}

} // namespace tavelo
