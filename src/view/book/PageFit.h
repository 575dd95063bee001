// How large a page is shown in its box. It is a plain value, so that the worker which decodes a page can scale it too.
#pragma once

#include "enum/Spread.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

struct PageFit {
    /// The least room above and below a page of the spread.
    static constexpr qreal PADDING = 40 * TaveloTheme::scale;

    QSizeF box;
    PageMode mode;
    qreal pixelRatio;

    /// In device pixels. They are whole, so the page takes just as many wherever it stands, and stays sharp.
    QSize pixelsFor(QSizeF texture) const {
        const QSizeF size = mode == PageMode::PAGE_MODE_ONE
                                ? texture * (box.width() / texture.width())
                                : texture.scaled(box - QSizeF(2 * PADDING, 2 * PADDING), Qt::KeepAspectRatio);
        return (size * pixelRatio).toSize().expandedTo({1, 1});
    }

    QSizeF sizeFor(QSizeF texture) const { return QSizeF(pixelsFor(texture)) / pixelRatio; }
};

} // namespace tavelo
