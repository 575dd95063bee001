/*
 * Turns one expanded output element into files on disk. Pictures are rendered first, encoded in
 * memory and handed to writeFile as finished bytes, so a failure in drawing or encoding throws
 * before the file in question is touched.
 */
#include "Output.h"

#include "Atlas.h"
#include "Error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace tavelo::art {

namespace {

// Anything lower rings around the flat shapes.
constexpr int JPEG_QUALITY = 95;

// Left alone, an image takes the screen's resolution, and the files would differ from one machine to the next.
constexpr int DOTS_PER_METRE = 3780;

void writeFile(const QString& path, const QByteArray& bytes) {
    // The result can go unchecked, since a folder that could not be made lets the open below fail.
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target on commit; a failure before
    // that leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(path, "cannot be written: " + file.errorString());
}

void writeImage(const QString& path, QImage image) {
    image.setDotsPerMeterX(DOTS_PER_METRE);
    image.setDotsPerMeterY(DOTS_PER_METRE);

    QBuffer buffer;
    QImageWriter writer(&buffer, QFileInfo(path).suffix().toLatin1());
    if (writer.format() == "jpg") {
        writer.setQuality(JPEG_QUALITY);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image))
        throw Error(path, "cannot be encoded: " + writer.errorString());
    writeFile(path, buffer.data());
}

void writeAtlas(const Element& output, const Renderer& renderer) {
    const int width = qRound(output.number("width"));
    QMap<QString, QImage> pictures;
    for (const Element& texture : output.children) {
        const QString name = texture.text("name");
        // Without this check, insert would silently replace the first picture of that name.
        if (pictures.contains(name))
            throw Error(texture.origin, QString("duplicate texture \"%1\"").arg(name));
        const QImage picture = renderer.render(texture);
        // Counted in device pixels: a texture 300 wide at density 2 needs an atlas at least 600
        // wide. Atlas relies on this check to find a place for each picture.
        if (picture.width() > width)
            throw Error(texture.origin, QString("\"%1\" is wider than its atlas").arg(name));
        pictures.insert(name, picture);
    }

    const Atlas atlas(pictures, width);
    writeImage(output.text("file") + ".png", atlas.image());
    writeFile(output.text("file") + ".xml", atlas.descriptor().toXml());
}

} // namespace

void writeOutput(const Element& output, const Renderer& renderer) {
    if (output.tag == "picture")
        writeImage(output.text("file"), renderer.render(output));
    else if (output.tag == "atlas")
        writeAtlas(output, renderer);
    else
        throw Error(output.origin, QString("<%1> is neither a <picture> nor an <atlas>").arg(output.tag));
}

} // namespace tavelo::art
