// A theme's atlas descriptor, over a small image. Every region that it keeps must lie inside the image.
#include "FuzzSupport.h"

#include "platform/display/TextureAtlas.h"

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::environment();
    static const Texture image(QImage(64, 48, QImage::Format_ARGB32_Premultiplied));
    const Result<TextureAtlas> atlas = TextureAtlas::parse(image, fuzz::bytesOf(data, size));
    if (!atlas)
        return 0;
    for (const QString& name : atlas->names()) {
        const Texture region = atlas->getTexture(name);
        fuzz::require(bool(region), "a named region has pixels");
        fuzz::require(region.width() <= image.width() && region.height() <= image.height(),
                      "a region is no larger than its image");
        const QImage pixels = region.image();
        fuzz::require(pixels.width() <= 64 && pixels.height() <= 48, "a region's pixels lie inside the image");
    }
    return 0;
}
