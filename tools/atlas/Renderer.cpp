/*
 * Rewrites a drawing into plain SVG, lets QSvgRenderer parse the text and paints the result onto
 * an image. toSvg walks the tree and swaps each icon for a group with the icon file's shapes, and
 * each lettering for a path of glyph outlines. Other elements keep their tag and attributes.
 */
#include "Renderer.h"

#include "Error.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgRenderer>

namespace tavelo::art {

namespace {

constexpr double ICON_GRID = 24;
constexpr double ICON_WEIGHT = 2;

// Glyphs are taken this large and scaled down, since a font rounds its outlines to a 64th of a pixel.
constexpr double OUTLINE_SIZE = 1000;

QString placement(const Element& element, double scale) {
    return QString("translate(%1 %2) scale(%3)").arg(element.number("x", 0)).arg(element.number("y", 0)).arg(scale);
}

QString pathData(const QPainterPath& path) {
    static const QMap<QPainterPath::ElementType, QString> commands{
        {QPainterPath::MoveToElement, "M"}, {QPainterPath::LineToElement, "L"}, {QPainterPath::CurveToElement, "C"}};

    QString data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element point = path.elementAt(index);
        // A curve is stored as one CurveToElement and two data elements. The latter have no entry
        // in the map and add bare coordinates, which gives a "C" followed by three points, as SVG
        // wants.
        data += commands.value(point.type) + QString("%1 %2 ").arg(point.x).arg(point.y);
    }
    return data;
}

} // namespace

Renderer::Renderer(const QDir& icons, const QDir& fonts) : _icons(icons), _fonts(fonts) {}

QImage Renderer::render(const Element& drawing) const {
    const QSizeF size(drawing.number("width"), drawing.number("height"));
    const double density = drawing.number("density", 1);
    const QString viewBox = QString("0 0 %1 %2").arg(size.width()).arg(size.height());

    QSvgRenderer svg(toSvg({.tag = "svg", .attributes = {{"viewBox", viewBox}}, .children = drawing.children}).toXml());
    // toSize rounds, so 33 by 20 at density 1.5 gives 50 by 30 pixels.
    QImage image((size * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (!svg.isValid() || image.isNull())
        throw Error(drawing.origin, "this cannot be drawn");

    image.fill(Qt::transparent);
    // Set before the painter starts, so that painting is in the drawing's units and the density
    // scales them to pixels.
    image.setDevicePixelRatio(density);
    QPainter painter(&image);
    svg.render(&painter, QRectF({}, size));
    painter.end();
    return image;
}

Element Renderer::toSvg(Element element) const {
    if (element.tag == "icon")
        return icon(element);
    if (element.tag == "lettering")
        return lettering(element);
    for (Element& child : element.children)
        child = toSvg(std::move(child));
    return element;
}

Element Renderer::icon(const Element& element) const {
    const QString path = _icons.filePath(element.text("name") + ".svg");
    if (!QFile::exists(path))
        throw Error(element.origin, "there is no icon " + path);

    // SVG applies a transform list from right to left: the grid's centre goes to the origin, then
    // comes the scale, then the move to x and y, which therefore name the icon's centre.
    const QString toCentre = QString(" translate(%1 %1)").arg(-ICON_GRID / 2);
    return {.tag = "g",
            .attributes = {{"transform", placement(element, element.number("size") / ICON_GRID) + toCentre},
                           {"color", element.text("stroke")},
                           {"fill", element.attributes.value("fill", "none")},
                           {"stroke", element.text("stroke")},
                           {"stroke-width", QString::number(element.number("weight", ICON_WEIGHT))},
                           {"stroke-linecap", "round"},
                           {"stroke-linejoin", "round"}},
            .children = Element::read(path).children};
}

// Outlines come straight from the font file, so that the fonts of the machine play no part.
Element Renderer::lettering(const Element& element) const {
    const QString path = _fonts.filePath(element.text("font"));
    const QRawFont font(path, OUTLINE_SIZE, QFont::PreferNoHinting);
    if (!font.isValid())
        throw Error(element.origin, "there is no font " + path);

    const QList<quint32> glyphs = font.glyphIndexesForString(element.text("text"));
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const QStringList kerning = element.attributes.value("kerning").split(' ');

    QPainterPath outline;
    QPointF pen;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        outline.addPath(font.pathForGlyph(glyphs[index]).translated(pen));
        // Kerning holds one number per glyph, added after it, in thousandths of the size: at size
        // 50, -40 brings the next glyph 2 units closer. Glyphs past the end of the list get 0, as
        // value returns an empty string there.
        pen.rx() += advances[index].x() + kerning.value(index).toDouble();
    }
    return {.tag = "path",
            .attributes = {{"transform", placement(element, element.number("size") / OUTLINE_SIZE)},
                           {"fill", element.text("fill")},
                           {"fill-rule", "nonzero"},
                           {"d", pathData(outline)}}};
}

} // namespace tavelo::art
