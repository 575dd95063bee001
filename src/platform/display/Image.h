// The leaves of the display tree that show a picture, a colour or an outline.
#pragma once

#include "platform/display/DevicePixels.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Skin.h"

#include <QPainterPath>

namespace tavelo {

/// A plain, three-slice or nine-slice picture. Unless it is given a size it has that of its texture.
class Image : public DisplayObject {
    Q_OBJECT

public:
    explicit Image(Skin skin = {});

    const Skin& skin() const { return _skin; }
    void setSkin(Skin skin);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF naturalSize(Constraint) const override { return _skin.size(); }
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    Skin _skin;
    ResizeWatch _resizeWatch{*this};
};

/// A rectangle of one colour. It takes touches even where that colour is transparent.
class Quad : public Image {
    Q_OBJECT

public:
    Quad(QSizeF size, const QColor& color);
};

/// A path, stroked and filled. It takes no touches.
class Shape : public DisplayObject {
    Q_OBJECT

public:
    void setPath(const QPainterPath& path, const QPen& pen, const QBrush& brush = Qt::NoBrush);
    void clear() { setPath({}, Qt::NoPen); }

    QRectF boundingRect() const override { return _bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QPainterPath _path;
    QPen _pen;
    QBrush _brush;
    QRectF _bounds;
};

} // namespace tavelo
