// One image with named regions. The descriptor is XML: a root `TextureAtlas` with a `SubTexture` for each region, which
// has the attributes `name`, `x`, `y`, `width` and `height`. A region that is drawn finer than its size says so with
// `density`, the number of its pixels to one unit.
#pragma once

#include "platform/display/Texture.h"
#include "platform/system/Result.h"

#include <QHash>

namespace tavelo {

class TextureAtlas {
public:
    /// Regions without a name, or that do not lie inside the image, are left out.
    static Result<TextureAtlas> parse(const Texture& image, const QByteArray& descriptor);

    /// Empty where there is no such region.
    Texture getTexture(const QString& name) const { return _regions.value(name); }
    QStringList names() const { return _regions.keys(); }

private:
    QHash<QString, Texture> _regions;
};

} // namespace tavelo
