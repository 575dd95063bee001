#include "theme/SkinTextures.h"

namespace tavelo {

Texture SkinTextures::texture(const QString& name) {
    const Texture texture = _atlas ? _atlas->getTexture(name) : Texture();
    if (!texture && !_missing.contains(name))
        _missing.append(name);
    return texture;
}

Skin SkinTextures::nineSlice(const QString& name, const QRectF& grid) {
    return Skin::nineSlice(texture(name), grid);
}

Skin SkinTextures::threeSlice(const QString& name, Qt::Orientation direction) {
    return Skin::threeSlice(texture(name), 2, 2, direction);
}

} // namespace tavelo
