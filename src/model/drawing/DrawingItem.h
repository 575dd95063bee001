// What the user has drawn on a page.
#pragma once

#include <QList>
#include <QPointF>

#include <memory>
#include <vector>

namespace tavelo {

struct DrawingLine {
    static constexpr quint32 TYPE_FREE_LINE = 0;
    static constexpr quint32 TYPE_DIRECT_LINE = 1;

    quint32 color = 0;    ///< RGB.
    double thickness = 0; ///< In design units, before the theme's scale.
    quint32 type = TYPE_FREE_LINE;
    QList<QPointF> coordinates{}; ///< In a space of `Global::PAGE_WIDTH` by `Global::PAGE_HEIGHT`.

    bool operator==(const DrawingLine&) const = default;
};

struct DrawingItem {
    int page = 0; ///< A display page.
    std::vector<DrawingLine> lines{};

    bool operator==(const DrawingItem&) const = default;
};

/// The pen layer of a page and the model hold the same record.
using DrawingItemPtr = std::shared_ptr<DrawingItem>;

} // namespace tavelo
