// A node of the display tree: a Graphics View item with a size, events, and a place on the stage.
//
// Two trees meet here. The QObject parent owns an object; the item parent shows it. `add` makes a child in both. A
// popup that comes and goes is made by its owner with `make`, and shown anywhere with `addChild`.
#pragma once

#include "platform/display/EventDispatcher.h"

#include <QGraphicsObject>

#include <optional>

namespace tavelo {

class Stage;

/// The sides of a size that are already decided. What is left open follows from the content.
struct Constraint {
    std::optional<qreal> width{};
    std::optional<qreal> height{};

    bool operator==(const Constraint&) const = default;
};

class DisplayObject : public QGraphicsObject, public EventDispatcher {
    Q_OBJECT

public:
    DisplayObject();
    ~DisplayObject() override;

    /// Makes an object that this one owns but does not show yet.
    template <class T, class... Arguments>
    T* make(Arguments&&... arguments) {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        object->setParent(this);
        return object.release();
    }

    /// Makes a child that this object owns and shows.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        T* child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Shows `child` above the other children. Its owner stays the same.
    void addChild(DisplayObject* child);
    void removeFromParent();
    /// Leaves the tree now and is destroyed once the running event is over. For objects from `add` and `make`.
    void dispose();

    DisplayObject* displayParent() const;
    /// From back to front.
    QList<DisplayObject*> displayChildren() const;
    /// Null while the object is not under the stage.
    Stage* stage() const { return _stage; }

    QSizeF size() const { return _size; }
    qreal width() const { return _size.width(); }
    qreal height() const { return _size.height(); }
    QRectF rect() const { return {{}, _size}; }

    /// A side that is set holds against the content and against a style's limits. Only a layout that stretches the
    /// object overrules it.
    void setSize(qreal width, qreal height) { request({width, height}); }
    void setWidth(qreal width) { request({width, _requested.height}); }
    void setHeight(qreal height) { request({_requested.width, height}); }

    /// The size that the object wants.
    QSizeF measure(Constraint constraint = {}) const;
    /// Gives the object its box. For the parent's `layout`.
    void arrange(const QRectF& box);
    /// Takes the measured size and lays the children out now, not just before the next frame.
    void adjustSize();

    /// Unlike Qt's own these are virtual, so that an object which slides in and out does so through any pointer.
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

    /// An untouchable object lets touches through, and so do all its children.
    void setTouchable(bool touchable) { _touchable = touchable; }
    void setClipsContent(bool clips) { setFlag(ItemClipsChildrenToShape, clips); }
    /// The frontmost object of this subtree that takes a touch at `point`, given in this object's coordinates.
    DisplayObject* hitTest(QPointF point);

    /// True for a text editor that can be typed into: a touch on it keeps the keyboard focus, and Tab leads to it.
    virtual bool acceptsText() const { return false; }
    virtual void takeFocus() {}

    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    /// The size of the content, asked only when a side is open.
    virtual QSizeF naturalSize(Constraint) const { return {0, 0}; }
    /// Places the children. By default each keeps its position and takes the size that it wants.
    virtual void layout();
    /// Containers take no touches themselves; what draws something does.
    virtual bool catchesTouch(QPointF) const { return false; }

    /// The wanted size may have changed: measure and lay out again before the next frame.
    void invalidateSize();
    /// Only the places of the children may have changed.
    void invalidateLayout();

    EventDispatcher* bubbleParent() const override { return displayParent(); }

private:
    friend class Stage;

    void request(Constraint requested);
    void resize(QSizeF size);
    void validate();
    void moveToStage(Stage* stage);
    void collect(QList<QPointer<DisplayObject>>& subtree);

    Stage* _stage = nullptr;
    QSizeF _size{0, 0};
    Constraint _requested;
    mutable QList<std::pair<Constraint, QSizeF>> _measurements;
    qreal _frontZ = 0;
    bool _touchable = true;
    bool _announcedOnStage = false;
    bool _needsLayout = true;
    bool _descendantNeedsLayout = false;
};

} // namespace tavelo
