/*
 * Measures, lays out and hit-tests a tree of items, and tells them when they come to a stage or
 * leave it. A change leaves marks on the way up to the root, and a Stage found there schedules a
 * validation; `validate` then goes down, only into marked branches, and lays out parents before
 * their children. Adding and removing can run listeners, which may destroy the very objects at
 * hand, so much of the code holds them by QPointer.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <QGraphicsScene>

namespace tavelo {
namespace {

/// A layout asks the same few questions again and again; a window that is being resized asks ever new ones.
constexpr qsizetype REMEMBERED_MEASUREMENTS = 4;

} // namespace

DisplayObject::DisplayObject() {
    // Touches come from the stage. The scene's own mouse handling is not used.
    setAcceptedMouseButtons(Qt::NoButton);
}

DisplayObject::~DisplayObject() {
    // Qt would delete every child item, also those that belong to someone else.
    for (DisplayObject* child : displayChildren()) {
        if (child->parent() != this)
            child->removeFromParent();
    }
    if (DisplayObject* parent = displayParent())
        parent->invalidateSize();
}

void DisplayObject::addChild(DisplayObject* child) {
    Q_ASSERT(child != this && !child->isAncestorOf(this));
    if (child->displayParent() != this) {
        const QPointer guard(child);
        child->removeFromParent();
        if (!guard)
            return;
        child->setParentItem(this);
    }
    // Also for a child that is already here: with A at 1 and B at 2, adding A again gives it 3 and
    // brings it to the front.
    child->setZValue(++_frontZ);
    invalidateSize();
    if (child->_stage != _stage)
        child->moveToStage(_stage);
}

void DisplayObject::removeFromParent() {
    // Qt would take the focus away half-way through the removal, when listeners must not touch the tree.
    const QPointer self(this);
    if (_stage && isAncestorOf(scene()->focusItem()))
        _stage->clearTextFocus();

    // Clearing the focus may have run listeners, so the parent is looked up only now: this object
    // may be gone or already taken out.
    DisplayObject* parent = self ? displayParent() : nullptr;
    if (!parent)
        return;
    parent->invalidateSize();
    if (scene())
        scene()->removeItem(this);
    else
        setParentItem(nullptr);
    if (_stage)
        moveToStage(nullptr);
}

void DisplayObject::dispose() {
    // Must come first: a listener that hears of the removal may destroy this object, and the
    // pending deletion then lapses with it.
    deleteLater();
    removeFromParent();
}

DisplayObject* DisplayObject::displayParent() const {
    return qobject_cast<DisplayObject*>(parentObject());
}

QList<DisplayObject*> DisplayObject::displayChildren() const {
    QList<DisplayObject*> children;
    for (QGraphicsItem* item : childItems()) {
        if (auto* child = qobject_cast<DisplayObject*>(item->toGraphicsObject()))
            children.append(child);
    }
    return children;
}

// A side given by the caller goes before one that was set, and only a side still open is taken
// from the content. With a set width of 100 and a content of 80 by 30, the answer is 100 by 30.
QSizeF DisplayObject::measure(Constraint constraint) const {
    const Constraint known{constraint.width ? constraint.width : _requested.width,
                           constraint.height ? constraint.height : _requested.height};
    if (known.width && known.height)
        return {*known.width, *known.height};

    for (const auto& [question, answer] : std::as_const(_measurements)) {
        if (question == known)
            return answer;
    }
    const QSizeF natural = naturalSize(known);
    const QSizeF size(known.width.value_or(natural.width()), known.height.value_or(natural.height()));
    if (_measurements.size() == REMEMBERED_MEASUREMENTS)
        _measurements.removeFirst();
    _measurements.append({known, size});
    return size;
}

void DisplayObject::arrange(const QRectF& box) {
    setPos(box.topLeft());
    resize(box.size());
}

void DisplayObject::adjustSize() {
    resize(measure());
    validate();
}

// Goes from front to back and asks this object last. Without clipping, a child is found even where
// it sticks out of this box.
DisplayObject* DisplayObject::hitTest(QPointF point) {
    if (!isVisible() || !_touchable || (flags().testFlag(ItemClipsChildrenToShape) && !rect().contains(point)))
        return nullptr;
    const QList<DisplayObject*> children = displayChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->mapFromParent(point)))
            return hit;
    }
    return catchesTouch(point) ? this : nullptr;
}

void DisplayObject::layout() {
    for (DisplayObject* child : displayChildren())
        child->resize(child->measure());
}

void DisplayObject::invalidateSize() {
    for (DisplayObject* object = this; object; object = object->displayParent()) {
        object->_measurements.clear();
        object->_needsLayout = true;
    }
    invalidateLayout();
}

// Marks the way down for `validate`. Without a stage at the root nothing is scheduled, and the
// marks wait.
void DisplayObject::invalidateLayout() {
    _needsLayout = true;
    DisplayObject* root = this;
    while (DisplayObject* parent = root->displayParent()) {
        parent->_descendantNeedsLayout = true;
        root = parent;
    }
    if (auto* stage = qobject_cast<Stage*>(root))
        stage->scheduleValidation();
}

void DisplayObject::request(Constraint requested) {
    if (requested == _requested)
        return;
    _requested = requested;
    // The set side holds at once, while an open one keeps its present length until a layout
    // measures anew: 50 by 20 with a new width of 80 becomes 80 by 20.
    resize({requested.width.value_or(width()), requested.height.value_or(height())});
    invalidateSize();
}

void DisplayObject::resize(QSizeF size) {
    size = size.expandedTo({0, 0});
    if (size == _size)
        return;
    prepareGeometryChange();
    _size = size;
    invalidateLayout();
}

void DisplayObject::validate() {
    const QPointer self(this);
    // Cleared before the call, so that a change made during `layout` marks the object again.
    if (std::exchange(_needsLayout, false))
        layout();
    if (!self)
        return;

    // Only now, since resizing the children in `layout` has set it again.
    _descendantNeedsLayout = false;
    QList<QPointer<DisplayObject>> pending;
    for (DisplayObject* child : displayChildren()) {
        if (child->_needsLayout || child->_descendantNeedsLayout)
            pending.append(child);
    }
    for (const auto& child : pending) {
        if (child)
            child->validate();
    }
}

void DisplayObject::moveToStage(Stage* stage) {
    QList<QPointer<DisplayObject>> subtree;
    collect(subtree);
    for (const auto& object : subtree)
        object->_stage = stage;

    // The whole subtree has its look before any of it hears that it has arrived.
    for (const auto& object : subtree) {
        if (object && object->_stage)
            emit object->_stage->objectJoined(object);
    }
    // A listener may move or destroy objects that are still waiting, so each is told where it is now, and only once.
    for (const auto& object : subtree) {
        // An object that a listener takes away before its turn has no stage and was not yet
        // announced, so it hears of neither.
        if (!object || object->_announcedOnStage == bool(object->_stage))
            continue;
        object->_announcedOnStage = object->_stage;
        object->dispatchEvent(Event(object->_stage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    }
}

void DisplayObject::collect(QList<QPointer<DisplayObject>>& subtree) {
    subtree.append(this);
    for (DisplayObject* child : displayChildren())
        child->collect(subtree);
}

} // namespace tavelo
