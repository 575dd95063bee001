#include "platform/display/AssetManager.h"

#include "platform/system/Background.h"
#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

namespace tavelo {
namespace {

constexpr qint64 MAX_IMAGE_PIXELS = 50'000'000;
constexpr QByteArrayView PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
/// The start of the image and the first marker's first byte.
constexpr QByteArrayView JPEG_SIGNATURE = "\xff\xd8\xff";

Result<TextureAtlas> readAtlas(const Texture& image, const QString& descriptorPath) {
    const Result<QByteArray> descriptor = files::read(descriptorPath);
    return descriptor ? TextureAtlas::parse(image, *descriptor) : descriptor.error();
}

/// Whether a JPEG stream goes on to its end marker. The decoder fills in what is missing of one that is cut short, and
/// calls that a success. The walk steps over each segment by its length, so that an end marker inside one, such as that
/// of a thumbnail in the metadata, does not count; the coded data of a scan holds no marker but restarts.
bool reachesItsEnd(const QByteArray& jpeg) {
    const auto byteAt = [&](qsizetype at) { return uchar(jpeg[at]); };
    // Past the start marker.
    qsizetype at = 2;
    while (true) {
        at = jpeg.indexOf('\xFF', at);
        if (at < 0 || at + 1 >= jpeg.size())
            return false;
        const uchar code = byteAt(at + 1);
        // A zero stuffed into coded data, a restart and the one other marker without a segment.
        const bool hasNoLength = code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7);
        if (code == 0xD9)
            return true;
        if (code == 0xFF) // fill
            at += 1;
        else if (hasNoLength)
            at += 2;
        else if (at + 3 < jpeg.size())
            at += 2 + (qsizetype(byteAt(at + 2)) << 8 | byteAt(at + 3));
        else
            return false;
    }
}

} // namespace

namespace {

struct Decoded {
    QImage image;
    /// As it is shown, turned as its metadata asks.
    QSize fullSize;
};

Result<Decoded> decode(const QByteArray& bytes, QImage spare, QSize largest) {
    // Qt's readers write to the log about whatever they cannot read, such as the page that a server sends in place
    // of a picture, so only what begins as a JPEG or PNG picture reaches them.
    const bool isJpeg = bytes.startsWith(JPEG_SIGNATURE);
    const char* format = bytes.startsWith(PNG_SIGNATURE) ? "png" : isJpeg ? "jpeg" : nullptr;
    if (!format)
        return Error{"not a JPEG or PNG picture"};
    if (isJpeg && !reachesItsEnd(bytes))
        return Error{"the picture is cut short"};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > MAX_IMAGE_PIXELS)
        return Error{QString("a picture of %1 x %2 pixels is too large").arg(size.width()).arg(size.height())};
    // The reader scales the picture as it is stored, before it turns it.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize box = isTurned ? largest.transposed() : largest;
    // Both readers scale while they decode, a line at a time, so the full picture is never in memory.
    if (largest.isValid() && !size.isEmpty() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}));
    if (!reader.read(&spare))
        return Error{reader.errorString()};
    return Decoded{std::move(spare), isTurned ? size.transposed() : size};
}

} // namespace

Result<QImage> decodeImage(const QByteArray& bytes, QImage spare) {
    Result<Decoded> decoded = decode(bytes, std::move(spare), {});
    return decoded ? std::move(decoded->image) : Result<QImage>(decoded.error());
}

Result<Texture> decodeTexture(const QByteArray& bytes, QSize largest, Texture::Colors colors) {
    Result<Decoded> decoded = decode(bytes, {}, largest);
    if (!decoded)
        return decoded.error();
    const qreal density = decoded->fullSize.width() > 0 ? qreal(decoded->image.width()) / decoded->fullSize.width() : 1;
    return Texture(std::move(decoded->image), density, colors);
}

Result<QImage> readImage(const QString& path, QImage spare) {
    const Result<QByteArray> bytes = files::read(path, MAX_IMAGE_BYTES);
    return bytes ? decodeImage(*bytes, std::move(spare)) : bytes.error();
}

void AssetManager::enqueue(const QString& path, const QString& name, Texture::Colors colors) {
    const QFileInfo file(path);
    Source& source = queued(name.isEmpty() ? file.completeBaseName() : name);
    if (file.suffix().toLower() == "xml") {
        source.descriptorPath = path;
    } else {
        source.imagePath = path;
        source.colors = colors;
    }
}

void AssetManager::enqueueForScreen(const QString& path, ScreenSize screenSize, QImage spare) {
    Source& source = queued(QFileInfo(path).completeBaseName());
    source.imagePath = path;
    source.screenSize = std::move(screenSize);
    *source.spare = std::move(spare);
}

void AssetManager::enqueueBytes(const QString& name, const QByteArray& bytes, QSize largest) {
    Source& source = queued(name);
    source.imageBytes = bytes;
    source.largest = largest;
}

void AssetManager::loadQueue(QObject* owner, Progress progress) {
    const QList<Source> sources = std::exchange(_queue, {});
    if (sources.isEmpty()) {
        QMetaObject::invokeMethod(
            owner, [progress = std::move(progress)] { progress(1); }, Qt::QueuedConnection);
        return;
    }

    const auto loaded = std::make_shared<QList<Asset>>();
    const auto onLoaded = [self = QPointer(this), loaded, total = sources.size(),
                           progress = std::move(progress)](const Asset& asset) {
        if (!self)
            return;
        loaded->append(asset);
        const double ratio = double(loaded->size()) / double(total);
        if (loaded->size() == total) {
            for (const Asset& each : std::exchange(*loaded, {}))
                self->store(each);
        }
        progress(ratio);
    };
    for (const Source& source : sources) {
        runInBackground(
            owner, [source] { return load(source); }, onLoaded);
    }
}

AssetManager::Source& AssetManager::queued(const QString& name) {
    const auto source = std::ranges::find(_queue, name, &Source::name);
    return source != _queue.end() ? *source : _queue.emplace_back(Source{name});
}

AssetManager::Asset AssetManager::load(const Source& source) {
    const auto failure = [&](const Error& error) {
        qCWarning(trace).noquote() << "Cannot load the asset" << source.name << "-" << error.message;
        return Asset{source.name};
    };

    Texture texture;
    if (source.imagePath.isEmpty()) {
        Result<Texture> decoded = decodeTexture(source.imageBytes, source.largest, source.colors);
        if (!decoded)
            return failure(decoded.error());
        texture = *decoded;
    } else {
        Result<QImage> image = readImage(source.imagePath, std::move(*source.spare));
        if (!image)
            return failure(image.error());
        texture = Texture(std::move(*image), 1, source.colors);
    }
    if (source.screenSize)
        texture.prepare(source.screenSize(texture.size()));
    if (source.descriptorPath.isEmpty())
        return {.name = source.name, .texture = texture};

    Result<TextureAtlas> atlas = readAtlas(texture, source.descriptorPath);
    if (!atlas)
        return failure(atlas.error());
    return {.name = source.name, .atlas = std::make_shared<TextureAtlas>(std::move(*atlas))};
}

void AssetManager::store(const Asset& asset) {
    removeTexture(asset.name);
    removeTextureAtlas(asset.name);
    if (asset.texture)
        _textures.insert(asset.name, asset.texture);
    if (asset.atlas)
        _atlases.insert(asset.name, asset.atlas);
}

} // namespace tavelo
