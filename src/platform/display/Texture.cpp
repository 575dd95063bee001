/*
 * Textures copied from one another, or made by scaled(), share one block of pixels, so a copy
 * scaled for one of them serves them all. Drawing fills the box if the picture has a single
 * colour, and otherwise asks that block for an image of the box's size in device pixels. A region
 * has a block of its own, which points into the memory of the whole and keeps the whole's block
 * alive.
 */
#include "platform/display/Texture.h"

#include "platform/display/DevicePixels.h"

namespace tavelo {
namespace {

/// Up to this many pixels, scaling costs too little to be put off.
constexpr qint64 SMALL_AREA = 256 * 256;
/// A button cell is 62 or 63 pixels each way, depending on where it stands.
constexpr qsizetype SMALL_COPIES = 4;
constexpr qsizetype LARGE_COPIES = 2;
/// Beyond this a copy would take more memory than its sharpness is worth.
constexpr qint64 MAX_COPY_AREA = 4096 * 6144;

qint64 area(QSize size) {
    return qint64(size.width()) * size.height();
}

/// Most skins are a few pixels of one colour, and filling is much faster than stretching.
std::optional<QColor> solidColor(const QImage& image) {
    constexpr qint64 MAX_AREA = 1024;
    if (area(image.size()) > MAX_AREA)
        return std::nullopt;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return std::nullopt;
        }
    }
    return image.pixelColor(0, 0);
}

} // namespace

struct Texture::Pixels {
    QImage image;
    // Kept apart from `image`, which takeImage() may replace by a scaled copy, so that size() does
    // not change. This and `color` are computed from `image`, which must therefore stay declared
    // before them.
    QSize fullSize = image.size();
    std::optional<QColor> color = solidColor(image);
    /// The texture whose memory `image` points into, for a region.
    std::shared_ptr<const Pixels> whole{};
    /// The most recently used first.
    QList<QImage> copies{};

    // The reference points into this block and holds only until the copies or the image change, so
    // use it before the next call.
    const QImage& forSize(QSize size, Quality quality) {
        if (size == image.size() || area(size) > MAX_COPY_AREA)
            return image;
        for (qsizetype i = 0; i < copies.size(); ++i) {
            if (copies[i].size() == size) {
                copies.move(i, 0);
                return copies.constFirst();
            }
        }
        // Both sides must be small: 100 by 100 made into 62 by 62 is, but 300 by 300 has 90000
        // pixels, more than 65536, and is not.
        const bool isSmall = area(size) <= SMALL_AREA && area(image.size()) <= SMALL_AREA;
        // A draft of a large picture falls through to the copy used last, whatever its size. Only
        // if there is none does it pay for a new one.
        if (isSmall || quality == Quality::Best || copies.isEmpty()) {
            // Leaves room for one more: four small copies are cut to three, and the one used
            // longest ago goes.
            copies.resize(std::min(copies.size(), (isSmall ? SMALL_COPIES : LARGE_COPIES) - 1));
            copies.prepend(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        return copies.constFirst();
    }
};

Texture::Texture(QImage image, qreal density, Colors colors) : _density(density) {
    if (image.isNull())
        return;
    // RGB16 has no alpha, so transparency is lost here. An image that comes in as RGB16 stays so
    // even with full colours.
    if (colors == Colors::Reduced)
        image = image.convertedTo(QImage::Format_RGB16);
    else if (image.format() != QImage::Format_RGB16)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    _pixels = std::make_shared<Pixels>(Pixels{std::move(image)});
}

Texture Texture::fromColor(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Texture(std::move(image));
}

QSizeF Texture::size() const {
    return _pixels ? QSizeF(_pixels->fullSize) / _density : QSizeF(0, 0);
}

QImage Texture::image() const {
    if (!_pixels)
        return {};
    // A region only borrows its memory, so the caller gets a deep copy that outlives the whole.
    return _pixels->whole ? _pixels->image.copy() : _pixels->image;
}

Texture Texture::region(const QRectF& area) const {
    const QRectF inside = area & QRectF({}, size());
    if (!_pixels || inside.isEmpty())
        return {};
    const QImage& whole = _pixels->image;
    // From units to pixels: at a density of 2, an area at 10, 5 of 20 by 8 becomes 20, 10 of 40 by
    // 16.
    const QRect pixels = QRectF(inside.topLeft() * _density, inside.size() * _density).toRect() & whole.rect();
    if (pixels.isEmpty())
        return {};

    // constScanLine() does not detach, so this is the address in the shared memory itself. Rows of
    // the part then lie a full row of the whole apart, hence its bytesPerLine() below.
    const uchar* corner = whole.constScanLine(pixels.top()) + pixels.left() * (whole.depth() / 8);
    Texture part(QImage(corner, pixels.width(), pixels.height(), whole.bytesPerLine(), whole.format()), _density);
    part._pixels->whole = _pixels;
    return part;
}

Texture Texture::scaled(qreal factor) const {
    Texture texture = *this;
    texture._density /= factor;
    return texture;
}

Texture Texture::desaturated() const {
    QImage grey = image().convertedTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        // The channels are already multiplied by alpha. Their weighted mean cannot exceed alpha
        // either, so the result is valid in the same format.
        std::transform(line, line + grey.width(), line, [](QRgb pixel) {
            const int level = qGray(pixel);
            return qRgba(level, level, level, qAlpha(pixel));
        });
    }
    return Texture(std::move(grey), _density);
}

void Texture::prepare(QSize pixels) const {
    if (_pixels)
        _pixels->forSize(pixels, Quality::Best);
}

void Texture::dropCopies() const {
    if (_pixels)
        _pixels->copies.clear();
}

QImage Texture::takeImage() const {
    if (!_pixels || _pixels->copies.isEmpty())
        return {};
    // The inner exchange empties the list first, then its foremost copy takes the picture's place.
    // A later draw at that size uses it directly.
    return std::exchange(_pixels->image, std::exchange(_pixels->copies, {}).constFirst());
}

void Texture::draw(QPainter& painter, const QRectF& box, Quality quality) const {
    if (!_pixels)
        return;
    if (_pixels->color) {
        fillOnPixels(painter, box, *_pixels->color);
        return;
    }
    const std::optional<QRect> pixels = devicePixels(painter, box);
    if (!pixels)
        drawOnPixels(painter, box, _pixels->image);
    else if (!pixels->isEmpty())
        drawOnPixels(painter, box, _pixels->forSize(pixels->size(), quality));
}

} // namespace tavelo
