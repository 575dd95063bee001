#include "platform/display/Stage.h"

#include "platform/system/Trace.h"

#include <QGraphicsScene>

namespace tavelo {
namespace {

/// A layout may change what another measured, as when a list fills its rows. Two or three passes settle that.
constexpr int MAX_LAYOUT_PASSES = 10;

} // namespace

Stage::Stage() {
    _stage = this;
    _announcedOnStage = true;
}

Stage::~Stage() {
    // The tree hears that it is leaving while there still is a stage to leave.
    while (!displayChildren().isEmpty())
        displayChildren().constLast()->removeFromParent();
}

void Stage::setStageSize(QSizeF size) {
    if (size == this->size())
        return;
    setSize(size.width(), size.height());
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::validateNow() {
    for (int pass = 0; _needsLayout || _descendantNeedsLayout; ++pass) {
        if (pass == MAX_LAYOUT_PASSES) {
            qCWarning(trace) << "The layout does not come to rest";
            return;
        }
        validate();
    }
}

DisplayObject* Stage::objectAt(QPointF position) {
    validateNow();
    return hitTest(position);
}

void Stage::clearTextFocus() {
    if (QGraphicsItem* focused = scene()->focusItem())
        focused->clearFocus();
}

void Stage::moveTextFocus(FocusDirection direction) {
    QList<QPointer<DisplayObject>> editors;
    collect(editors);
    editors.removeIf([this](const auto& object) {
        if (!object || !object->acceptsText())
            return true;
        const QRectF shown = object->isClipped() ? object->clipPath().boundingRect() : object->rect();
        return objectAt(object->mapToScene(shown.center())) != object;
    });
    if (editors.isEmpty())
        return;
    if (direction == FocusDirection::Previous)
        std::reverse(editors.begin(), editors.end());

    const QGraphicsItem* focused = scene()->focusItem();
    auto next = std::find_if(editors.begin(), editors.end(), [&](const auto& e) { return e->isAncestorOf(focused); });
    if (next == editors.end() || ++next == editors.end())
        next = editors.begin();
    (*next)->takeFocus();
}

void Stage::focusFirstTextEditor(DisplayObject& form) {
    QList<QPointer<DisplayObject>> objects;
    form.collect(objects);
    // Not by what a touch would reach, as Tab goes: a form that grows in is not yet where a touch finds it.
    const auto first = std::ranges::find_if(
        objects, [](const auto& object) { return object && object->isVisible() && object->acceptsText(); });
    if (first != objects.end())
        (*first)->takeFocus();
}

void Stage::scheduleValidation() {
    if (std::exchange(_validationScheduled, true))
        return;
    // Repaints are posted at low priority, so this runs before the next one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            validateNow();
            _validationScheduled = false;
        },
        Qt::QueuedConnection);
}

} // namespace tavelo
