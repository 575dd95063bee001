/*
 * Scales character boxes from fractions of the page to page units, joins neighbours, and paints
 * them all in one call.
 */
#include "view/book/drawing/CharacterPaint.h"

#include "platform/display/DevicePixels.h"
#include "utils/Global.h"

namespace tavelo {
namespace {

// Top and height must match exactly, while the gap or overlap must stay below 0.5: a run ending at
// 100 takes a character at 100.3, but not one at 100.5.
bool continues(const QRectF& run, const QRectF& character) {
    constexpr qreal TOLERANCE = 0.5;
    return run.top() == character.top() && run.height() == character.height() &&
           std::abs(run.right() - character.left()) < TOLERANCE;
}

} // namespace

CharacterPaint::CharacterPaint(QRgb color, float alpha) : _color(color) {
    _color.setAlphaF(alpha);
    setSize(Global::PAGE_WIDTH, Global::PAGE_HEIGHT);
}

void CharacterPaint::cover(const std::vector<CharacterRect>& characters) {
    const QTransform toPageSpace = QTransform::fromScale(width(), height());
    _boxes.clear();
    for (const CharacterRect& character : characters) {
        const QRectF box = toPageSpace.mapRect(character.toRectF()) & rect();
        // Only the last box is tried, so characters join only if they come in order along the
        // line.
        if (!_boxes.isEmpty() && continues(_boxes.last(), box))
            _boxes.last() |= box;
        else
            _boxes.append(box);
    }
    update();
}

void CharacterPaint::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    fillOnPixels(*painter, _boxes, _color);
}

} // namespace tavelo
