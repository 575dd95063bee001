// Named pictures packed into one image, with the descriptor that finds them again. Equal pictures share a region.
#pragma once

#include "Element.h"

#include <QImage>

namespace tavelo::art {

class Atlas {
public:
    // The atlas is `width` pixels wide and as high as it has to be. No picture may be wider.
    Atlas(const QMap<QString, QImage>& pictures, int width);

    QImage image() const;
    Element descriptor() const;

private:
    QMap<QString, QImage> _pictures;
    QMap<QString, QRect> _regions;
    QSize _size;
};

} // namespace tavelo::art
