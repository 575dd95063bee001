/*
 * One pass over the descriptor turns each usable entry into a named texture that shares the
 * image's pixels; a bad entry is skipped, but malformed XML fails the whole parse.
 */
#include "platform/display/TextureAtlas.h"

#include <QXmlStreamReader>

namespace tavelo {

Result<TextureAtlas> TextureAtlas::parse(const Texture& image, const QByteArray& descriptor) {
    QXmlStreamReader xml(descriptor);
    if (!xml.readNextStartElement() || xml.name() != u"TextureAtlas")
        return Error{"not an atlas descriptor"};

    TextureAtlas atlas;
    // Skipping is part of the loop's step so that `continue` does it too. Without it the next read
    // would meet the entry's closing tag and end the loop.
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&](const char* name) { return attributes.value(QLatin1String(name)).toDouble(); };
        const QString name = attributes.value("name").toString();
        const QRectF area(number("x"), number("y"), number("width"), number("height"));
        const bool isInside = area.left() >= 0 && area.top() >= 0 && area.width() >= 1 && area.height() >= 1 &&
                              area.right() <= image.width() && area.bottom() <= image.height();
        if (xml.name() != u"SubTexture" || name.isEmpty() || !isInside)
            continue;
        const qreal density = number("density");
        // A region 64 pixels wide with a density of 2 becomes 32 units wide. A missing density
        // reads as 0 and changes nothing. Of two equal names the later wins.
        atlas._regions.insert(name, image.region(area).scaled(density > 1 && qIsFinite(density) ? 1 / density : 1));
    }
    // The loop ends in the same way at the root's end and at an error.
    if (xml.hasError())
        return Error{xml.errorString()};
    return atlas;
}

} // namespace tavelo
