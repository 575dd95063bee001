// A transparent picture that keeps what is drawn on it. It takes no memory until something is, and no touches.
#pragma once

#include "platform/display/DevicePixels.h"
#include "platform/display/DisplayObject.h"

namespace tavelo {

class RenderSurface : public DisplayObject {
    Q_OBJECT

public:
    explicit RenderSurface(QSize surfaceSize);

    /// Replaces the surface by an empty one, of at least one pixel each way.
    void setSurfaceSize(QSize surfaceSize);
    void clear();
    bool isEmpty() const { return _surface.isNull(); }

    /// Draws in the surface's own pixels, within `bounds`. `drawing` runs once for the surface and once more for its
    /// copy on screen, so the cost of a stroke depends on the stroke alone.
    void draw(const QRectF& bounds, const std::function<void(QPainter&)>& drawing);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF naturalSize(Constraint) const override { return _surfaceSize; }

private:
    QSize _surfaceSize;
    QImage _surface;
    QImage _onScreen;
    ResizeWatch _resizeWatch{*this};
};

} // namespace tavelo
