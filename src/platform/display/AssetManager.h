// The cache of textures and atlases, which decodes them off the user-interface thread. An asset is named after its file
// without the extension; an image and an XML descriptor of one name in one queue make an atlas.
#pragma once

#include "platform/display/TextureAtlas.h"

#include <QObject>

#include <functional>

namespace tavelo {

class AssetManager : public QObject {
    Q_OBJECT

public:
    /// Gets a ratio from 0 to 1. It gets 1 exactly once, after `loadQueue` has returned, also when files failed.
    using Progress = std::function<void(double)>;
    /// Gives the device pixels that a picture of some size is going to cover. It runs on a worker.
    using ScreenSize = std::function<QSize(QSizeF)>;

    /// Queues an image or a descriptor. `name` replaces the name of the file, where that could clash.
    void enqueue(const QString& path, const QString& name = {}, Texture::Colors colors = Texture::Colors::Full);
    /// Queues a large image, and has the worker scale it too, so that its first frame does not have to. It is
    /// decoded into the memory of `spare` if that has the same size: fresh memory costs more time than the decoding.
    void enqueueForScreen(const QString& path, ScreenSize screenSize, QImage spare);
    /// Queues a JPEG or PNG picture that is already in memory, decoded at no more than `largest` device pixels.
    void enqueueBytes(const QString& name, const QByteArray& bytes, QSize largest = {});

    /// Loads what has been queued since the last call; several queues may load at once. The assets enter the cache
    /// together, just before the ratio 1. A file that fails is traced, and leaves its name without an asset. If `owner`
    /// goes first, the queue is dropped.
    void loadQueue(QObject* owner, Progress progress);

    /// Empty where there is none. A texture stays valid for whoever holds it, also after it is removed or replaced.
    Texture getTexture(const QString& name) const { return _textures.value(name); }
    std::shared_ptr<const TextureAtlas> getTextureAtlas(const QString& name) const { return _atlases.value(name); }

    void removeTexture(const QString& name) { _textures.remove(name); }
    void removeTextureAtlas(const QString& name) { _atlases.remove(name); }

private:
    /// Where an asset comes from.
    struct Source {
        QString name;
        QString imagePath{};
        QByteArray imageBytes{};
        QSize largest{};
        QString descriptorPath{};
        Texture::Colors colors = Texture::Colors::Full;
        ScreenSize screenSize{};
        /// Behind a pointer, so that it has one owner however often this is copied.
        std::shared_ptr<QImage> spare = std::make_shared<QImage>();
    };
    struct Asset {
        QString name;
        Texture texture{};
        std::shared_ptr<const TextureAtlas> atlas{};
    };

    Source& queued(const QString& name);
    static Asset load(const Source& source);
    void store(const Asset& asset);

    QList<Source> _queue;
    QHash<QString, Texture> _textures;
    QHash<QString, std::shared_ptr<const TextureAtlas>> _atlases;
};

/// The most that a picture file may hold: far more than any page, cover or photo of a book, and far less than would
/// hurt.
constexpr qint64 MAX_IMAGE_BYTES = 64 << 20;

/// Decodes a JPEG or PNG picture. One of absurd dimensions is refused before any memory is taken for it, a JPEG that
/// is cut short before it is decoded, rather than shown with its missing part in grey, and anything else without a word
/// to the log.
Result<QImage> decodeImage(const QByteArray& bytes, QImage spare = {});
/// Decodes a picture that is shown on at most `largest` device pixels at no more than that, in its own proportions: a
/// picture from outside may be far larger than the place that it is shown in. The texture keeps the size of the whole
/// picture, so that what is laid out by it stands where it would.
Result<Texture> decodeTexture(const QByteArray& bytes, QSize largest, Texture::Colors colors = Texture::Colors::Full);
/// Reads a picture file and decodes it. One of more than `MAX_IMAGE_BYTES` is refused without being read.
Result<QImage> readImage(const QString& path, QImage spare = {});

} // namespace tavelo
