// A transparent picture that its subclass paints, and that is kept at the size it has on screen. So it is sharp at
// every zoom, and a repaint costs the same however much it shows. While it is empty it takes no memory. It takes no
// touches.
#pragma once

#include "platform/display/DevicePixels.h"
#include "platform/display/DisplayObject.h"

namespace tavelo {

class RenderSurface : public DisplayObject {
    Q_OBJECT

public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    virtual bool hasContent() const = 0;
    /// Paints all of it, in the surface's own coordinates.
    virtual void paintContent(QPainter& painter) const = 0;

    /// The content has changed altogether.
    void invalidateContent();
    /// The content has gained what `addition` paints within `bounds`. Only that is painted.
    void addContent(const QRectF& bounds, const std::function<void(QPainter&)>& addition);

private:
    void paintOnPicture(const std::function<void(QPainter&)>& painting);

    QImage _picture;
    ResizeWatch _resizeWatch{*this};
};

} // namespace tavelo
