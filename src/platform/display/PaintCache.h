// Shows an item, with all that it holds, from a picture that is painted again only when something in it changes: a
// move alone keeps the picture. For groups of many parts that slide together, such as the tiles of a shelf that turns
// its page, whose every frame would otherwise paint each part of each tile anew.
#pragma once

#include <QGraphicsEffect>

namespace tavelo {

class PaintCache : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

    /// Paints the picture ahead, for an item that may soon move into view.
    void prepare();
    bool isPrepared() const { return !_picture.isNull(); }
    /// Lets the picture go, for an item that is not going to be shown for a while.
    void drop() { _picture = {}; }
    /// While held, a change inside the item keeps the picture as it was, and is shown once the hold ends: for the
    /// short while of a move, whose frames would otherwise each paint the parts that changed.
    void hold(bool held);

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    QPixmap _picture;
    bool _isHeld = false;
    /// Something changed while the picture was held.
    bool _isStale = false;
    /// Of the picture's corner, in the item's coordinates.
    QPoint _offset;
    /// Device pixels to a unit of the item's coordinates in the picture.
    qreal _scale = 1;
};

} // namespace tavelo
