// The drawings: pictures (the files of art/), sprites (the shapes they share, in art/sprites.svg) and line icons.
#pragma once

#include <QColor>
#include <QImage>
#include <QTransform>

class QPainter;

namespace tavelo::sample::art {

QSizeF pictureSize(const QString& name);

/// From a picture's own coordinates to a frame that it fills, centred and cropped.
QTransform placement(const QString& name, const QRectF& frame);

QImage picture(const QString& name, QSize size);
void drawSprite(QPainter& painter, const QString& name, const QRectF& square);
void drawIcon(QPainter& painter, const QString& name, const QRectF& square, const QColor& colour);

} // namespace tavelo::sample::art
