// A picture, or a region of one, that is cheap to copy and sharp at any size. The painter's filter aliases when it
// shrinks by more than half, so a texture keeps properly scaled copies at the sizes it has on screen.
#pragma once

#include <QImage>

#include <memory>

class QPainter;

namespace tavelo {

class Texture {
public:
    /// A `Draft` makes no new copy of a large picture, and so is fast enough for every frame of a zoom.
    enum class Quality { Draft, Best };
    /// `Reduced` takes half the memory, for opaque pictures that are only ever shown small.
    enum class Colors { Full, Reduced };

    Texture() = default;
    /// `density` is the number of the image's pixels to one unit of the texture's size.
    explicit Texture(QImage image, qreal density = 1, Colors colors = Colors::Full);
    static Texture fromColor(QSize size, const QColor& color);

    explicit operator bool() const { return bool(_pixels); }
    bool operator==(const Texture&) const = default;

    QSizeF size() const;
    qreal width() const { return size().width(); }
    qreal height() const { return size().height(); }
    QImage image() const;

    /// A part of the texture, which shares its pixels. Empty where `area` lies outside.
    Texture region(const QRectF& area) const;
    /// The same picture with a size of `factor` times this one's.
    Texture scaled(qreal factor) const;
    /// A grey copy.
    Texture desaturated() const;

    /// Makes the copy for that many device pixels now. A worker may do so while the texture is its alone.
    void prepare(QSize pixels) const;

    /// Frees the scaled copies of a texture that is not going to be drawn for a while.
    void dropCopies() const;
    /// Hands over the full picture, and makes do with the copy that was drawn last. For a texture that is about to
    /// leave the screen. Without a copy it hands over nothing.
    QImage takeImage() const;

    /// Stretches the texture over `box`.
    void draw(QPainter& painter, const QRectF& box, Quality quality = Quality::Best) const;

private:
    struct Pixels;

    std::shared_ptr<Pixels> _pixels;
    qreal _density = 1;
};

} // namespace tavelo
