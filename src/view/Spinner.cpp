/*
 * Turns its ring by a repeating tween, which starts when the control comes onto the stage and
 * stops when it leaves.
 */
#include "view/Spinner.h"

#include "platform/display/Image.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

constexpr double SECONDS_PER_TURN = 3;

} // namespace

Spinner::Spinner(Anchors anchors)
    : Control({}, std::move(anchors)),
      _loadingCircle(add<Image>(TaveloTheme::texture("loading_circle").scaled(TaveloTheme::scale))) {
    setFixedSize(_loadingCircle->size());
    // Without this the ring would swing around its top left corner.
    _loadingCircle->setTransformOriginPoint(_loadingCircle->rect().center());
    addEventListener(Event::ADDED_TO_STAGE, this, &Spinner::start);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _tween.stop(); });
}

void Spinner::start() {
    // A `t` of 0.25 gives 90 degrees. The end, 360, looks like 0, so the turns join without a
    // jump.
    _tween.repeat(SECONDS_PER_TURN, [this](qreal t) { _loadingCircle->setRotation(360 * t); });
}

} // namespace tavelo
