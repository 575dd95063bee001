// How text looks, and the fonts that are built into the application. Text is never set in a font of the system.
#pragma once

#include "platform/kit/Layout.h"
#include "platform/system/Result.h"

#include <QColor>
#include <QFont>

namespace tavelo {

struct TextFormat {
    QString family{}; ///< A name given to `registerFont`. Any other gives the font that was registered first.
    qreal size = 12;  ///< In pixels.
    QColor color = Qt::black;
    bool bold = false;
    Align align = Align::Start;
    qreal leading = 0; ///< Extra room between two lines.

    bool operator==(const TextFormat&) const = default;

    /// Qt's fonts come in whole pixels: this is the nearest.
    QFont font() const;
    Qt::Alignment alignment() const;
};

/// Makes the face in the font file at `path` known as `family`.
Status registerFont(const QString& family, const QString& path);

} // namespace tavelo
