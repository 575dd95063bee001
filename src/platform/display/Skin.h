// A texture with the rule by which it stretches: as a whole, or in three or nine slices whose rims keep their size.
#pragma once

#include "platform/display/Texture.h"

#include <QMarginsF>

#include <array>

namespace tavelo {

class Skin {
public:
    Skin() = default;
    Skin(Texture texture) : _texture(std::move(texture)) {}

    /// `grid` is the centre, which stretches both ways.
    static Skin nineSlice(const Texture& texture, const QRectF& grid);
    /// Along `direction` the first `first` pixels stay, the next `middle` stretch, and the rest stay.
    static Skin threeSlice(const Texture& texture, qreal first, qreal middle, Qt::Orientation direction);

    explicit operator bool() const { return bool(_texture); }
    bool operator==(const Skin& other) const { return _texture == other._texture && _rim == other._rim; }

    const Texture& texture() const { return _texture; }
    QSizeF size() const { return _texture.size(); }

    void draw(QPainter& painter, const QRectF& box, Texture::Quality quality = Texture::Quality::Best) const;

private:
    Texture _texture;
    QMarginsF _rim;
    std::shared_ptr<const std::array<Texture, 9>> _slices;
};

} // namespace tavelo
