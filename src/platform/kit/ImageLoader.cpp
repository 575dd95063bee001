/*
 * Shows a texture through a child image that is fitted into the padded box. A picture from the web
 * passes through a request, a decoding in the background and then the same setter as a ready
 * texture. Only one that decodes raises the event.
 */
#include "platform/kit/ImageLoader.h"

#include "platform/display/AssetManager.h"
#include "platform/system/Background.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tavelo {

ImageLoader::ImageLoader(StyleName styleName, Anchors anchors) : Control(styleName, std::move(anchors)) {
    _image->setTouchable(false);
}

void ImageLoader::setSource(Texture source) {
    _fetch.reset();
    _source = std::move(source);
    showSource();
}

void ImageLoader::setSource(const QUrl& address) {
    // Must come before the new request is made, since this setter drops the one in `_fetch`.
    setSource(Texture());
    _fetch = std::make_unique<HttpRequest>();
    // The pixel limit is fixed here, so a later `setLargestBox` does not affect this picture.
    _fetch->get(address, [this, largest = largestPixels()](const HttpReply& reply) {
        if (reply.failure)
            return;
        // Runs in the background, so it works on its own bytes and limit and not on the loader.
        const auto decode = [bytes = reply.body, largest] {
            Result<Texture> picture = decodeTexture(bytes, largest);
            return picture ? *picture : Texture();
        };
        runInBackground(_fetch.get(), decode, [this](const Texture& picture) {
            setSource(picture);
            if (picture)
                dispatchEvent(Event(Event::COMPLETE));
        });
    });
}

QSize ImageLoader::largestPixels(QSizeF box) {
    // The densest screen, so that a picture is never blurred where the window goes.
    const QSizeF pixels = box * qGuiApp->devicePixelRatio();
    return {int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))};
}

QSize ImageLoader::largestPixels() const {
    if (!_largestBox.isEmpty())
        return largestPixels(_largestBox);
    const QScreen* screen = qGuiApp->primaryScreen();
    return screen ? largestPixels(screen->size()) : QSize();
}

void ImageLoader::setAspectRatioMode(Qt::AspectRatioMode mode) {
    _aspectRatioMode = mode;
    invalidateSize();
}

void ImageLoader::setColorFilter(ColorFilter filter) {
    if (std::exchange(_filter, filter) != filter)
        showSource();
}

QSizeF ImageLoader::contentSize(Constraint constraint) const {
    const QSizeF size = _source.size();
    if (!_source || _aspectRatioMode == Qt::IgnoreAspectRatio)
        return size;
    // The width decides if both sides are given: a picture of 200 by 100 at a width of 50 wants 50
    // by 25.
    if (constraint.width)
        return size * (*constraint.width / size.width());
    return constraint.height ? size * (*constraint.height / size.height()) : size;
}

void ImageLoader::layout() {
    QRectF box({}, _source.size().scaled(contentRect().size(), _aspectRatioMode));
    box.moveCenter(contentRect().center());
    _image->arrange(box);
}

void ImageLoader::showSource() {
    // `_source` keeps its colours, so that the filter can be taken off again.
    _image->setSkin(_filter == ColorFilter::Grey ? _source.desaturated() : _source);
    invalidateSize();
}

} // namespace tavelo
