/*
 * Packs pictures into an image of fixed width by dropping each one, tallest first, onto the
 * columns filled so far. All placing happens in the constructor, which leaves a map from name to
 * region. The image and the descriptor are both derived from that map, so they agree.
 */
#include "Atlas.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <span>

namespace tavelo::art {

namespace {

// How far down each column of pixels is taken.
class Skyline {
public:
    explicit Skyline(int width) : _depths(width, 0) {}

    int depth() const { return std::ranges::max(_depths); }

    // Takes the topmost free place of that size, and of those the leftmost.
    QRect take(QSize size) {
        QPoint best(0, std::numeric_limits<int>::max());
        for (int x = 0; x + size.width() <= std::ssize(_depths); ++x) {
            // Only the start of a run of equal depths needs a try: from inside a run, moving one
            // column left never raises the deepest column covered. With depths 8 8 8 5 5, a
            // picture 2 wide is tried at columns 0 and 3 and lands at (3, 5).
            const bool startsStep = x == 0 || _depths[x] != _depths[x - 1];
            if (!startsStep)
                continue;
            if (const int y = std::ranges::max(columns(x, size.width())); y < best.y())
                best = {x, y};
        }
        std::ranges::fill(columns(best.x(), size.width()), best.y() + size.height());
        return {best, size};
    }

private:
    std::span<int> columns(int x, int count) { return std::span(_depths).subspan(x, count); }

    std::vector<int> _depths;
};

} // namespace

Atlas::Atlas(const QMap<QString, QImage>& pictures, int width) : _pictures(pictures) {
    // The small pictures come last, to fill the gaps that the tall ones leave.
    QStringList names = pictures.keys();
    // QMap gives the names in order and the sort is stable, so pictures of equal height stay in
    // name order and the layout is repeatable.
    std::ranges::stable_sort(names, std::greater{}, [&](const QString& name) { return pictures[name].height(); });

    Skyline skyline(width);
    for (const QString& name : names) {
        const QImage picture = pictures[name];
        const auto twin = std::ranges::find_if(
            names, [&](const QString& other) { return _regions.contains(other) && pictures[other] == picture; });
        _regions.insert(name, twin != names.end() ? _regions.value(*twin) : skyline.take(picture.size()));
    }
    _size = {width, skyline.depth()};
}

QImage Atlas::image() const {
    QImage image(_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Equal pictures are drawn over the same region again. Source mode replaces the pixels, where
    // blending would make half-transparent ones more opaque with each pass.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [name, region] : _regions.asKeyValueRange())
        painter.drawImage(region, _pictures[name]);
    painter.end();
    return image;
}

Element Atlas::descriptor() const {
    Element root{.tag = "TextureAtlas"};
    for (const auto& [name, region] : _regions.asKeyValueRange()) {
        Attributes attributes{{"name", name},
                              {"x", QString::number(region.x())},
                              {"y", QString::number(region.y())},
                              {"width", QString::number(region.width())},
                              {"height", QString::number(region.height())}};
        // Positions and sizes are in atlas pixels; a reader needs the density to get back to the
        // drawing's units.
        if (const double density = _pictures[name].devicePixelRatio(); density != 1)
            attributes.insert("density", QString::number(density));
        root.children.push_back({.tag = "SubTexture", .attributes = attributes});
    }
    return root;
}

} // namespace tavelo::art
