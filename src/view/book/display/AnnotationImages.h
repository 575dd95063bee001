// The pictures of a page mark: its icon on the page and its tab in the margin, each in the book's look and in the
// user's. A type that is not known has no texture.
#pragma once

#include "enum/Spread.h"
#include "model/AnnotationItem.h"
#include "platform/display/Image.h"

namespace tavelo {

class MarkImage : public Image {
    Q_OBJECT

public:
    using Image::Image;

    AnnotationItemPtr item;
};

class BaseAnnotation : public MarkImage {
    Q_OBJECT

public:
    using MarkImage::MarkImage;
};

class BaseAnnotationRuler : public MarkImage {
    Q_OBJECT

public:
    using MarkImage::MarkImage;
};

class AnnotationImage : public BaseAnnotation {
public:
    explicit AnnotationImage(int type) : BaseAnnotation(getAnnotationTexture(type)) {}
    static Texture getAnnotationTexture(int type);
};

class AnnotationMagentaImage : public BaseAnnotation {
public:
    explicit AnnotationMagentaImage(int type) : BaseAnnotation(getAnnotationTexture(type)) {}
    static Texture getAnnotationTexture(int type);
};

class AnnotationRulerImage : public BaseAnnotationRuler {
public:
    AnnotationRulerImage(int type, Side side) : BaseAnnotationRuler(getAnnotationTexture(type, side)) {}
    static Texture getAnnotationTexture(int type, Side orientation);
};

class AnnotationMagentaRulerImage : public BaseAnnotationRuler {
public:
    AnnotationMagentaRulerImage(int type, Side side) : BaseAnnotationRuler(getAnnotationTexture(type, side)) {}
    static Texture getAnnotationTexture(int type, Side orientation);
};

} // namespace tavelo
