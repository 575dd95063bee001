/*
 * Reads SVG files by name and paints them with Qt SVG, into a new image or through the caller's
 * painter. Pictures, sprites and icons all end in draw(), which throws if the renderer rejects the
 * data. Only pictures and sprites pass through withSprites(); an icon has its colour filled in as
 * text instead.
 */
#include "sample/Art.h"

#include "sample/Support.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace tavelo::sample::art {
namespace {

QByteArray source(const QString& name) {
    return readFile(SOURCE_DIR "/art/" + name + ".svg");
}

/// Qt SVG follows no reference into another file, so the sprites are copied in behind the root's opening tag.
QByteArray withSprites(QByteArray svg) {
    static const QByteArray definitions = [] {
        const QByteArray sprites = source("sprites");
        // first() keeps the front of the file, so an index found in the whole file still fits the
        // shortened copy.
        return sprites.first(sprites.lastIndexOf("</svg>")).sliced(sprites.indexOf("<defs>"));
    }();
    svg.insert(svg.indexOf('>', svg.indexOf("<svg")) + 1, definitions);
    // The order matters: the second step renames the attribute that the first one looks for.
    return svg.replace(" href=\"sprites.svg#", " href=\"#").replace(" href=", " xlink:href=");
}

void draw(QPainter& painter, const QString& name, const QByteArray& svg, const QRectF& bounds) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw Error(QString("the drawing \"%1\" is not valid SVG").arg(name));
    renderer.render(&painter, bounds);
}

} // namespace

QSizeF pictureSize(const QString& name) {
    QXmlStreamReader xml(source(name));
    xml.readNextStartElement();
    const QString box = xml.attributes().value("viewBox").toString();
    return {box.section(' ', 2, 2).toDouble(), box.section(' ', 3, 3).toDouble()};
}

QTransform placement(const QString& name, const QRectF& frame) {
    const QSizeF size = pictureSize(name);
    // The larger ratio covers the frame: 1600 x 1000 in 300 x 300 takes 0.3, not 0.1875, and gives
    // 480 x 300, with 90 cut off at each side.
    const qreal scale = std::max(frame.width() / size.width(), frame.height() / size.height());
    return QTransform::fromTranslate(frame.center().x(), frame.center().y())
        .scale(scale, scale)
        .translate(-size.width() / 2, -size.height() / 2);
}

QImage picture(const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, name, withSprites(source(name)),
         placement(name, image.rect()).mapRect(QRectF({}, pictureSize(name))));
    painter.end();
    return image;
}

void drawSprite(QPainter& painter, const QString& name, const QRectF& square) {
    const QByteArray svg =
        withSprites("<svg viewBox=\"-100 -100 200 200\"><use href=\"#" + name.toUtf8() + "\"/></svg>");
    // Checked in the finished text, because a reference to a missing shape would still be valid
    // SVG and pass draw().
    if (!svg.contains("id=\"" + name.toUtf8() + '"'))
        throw Error(QString("there is no sprite \"%1\"").arg(name));
    draw(painter, name, svg, square);
}

void drawIcon(QPainter& painter, const QString& name, const QRectF& square, const QColor& colour) {
    draw(painter, name, readFile(ICON_DIR "/" + name + ".svg").replace("currentColor", colour.name().toLatin1()),
         square);
}

} // namespace tavelo::sample::art
