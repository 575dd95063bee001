// Paints a drawing: an element with a width, a height and perhaps a density, whose children are SVG shapes, <icon>s and
// <lettering>.
#pragma once

#include "Element.h"

#include <QDir>
#include <QImage>

namespace tavelo::art {

class Renderer {
public:
    Renderer(const QDir& icons, const QDir& fonts);

    // The image's device pixel ratio is the drawing's density.
    QImage render(const Element& drawing) const;

private:
    Element toSvg(Element element) const;
    Element icon(const Element& element) const;
    Element lettering(const Element& element) const;

    QDir _icons;
    QDir _fonts;
};

} // namespace tavelo::art
