/*
 * Measures and arranges the children of a container by the kind of layout that the variant holds.
 * The two functions at the end leave out the children that take no part, and overloads pick the
 * work for the kind: rows and columns share one `Line`, anchors have a pass of their own, and
 * tiles fill pages of equal cells. Arranging places the items and returns the extent they take.
 */
#include "platform/kit/Layout.h"

#include "platform/kit/AnchorPass.h"
#include "platform/kit/Control.h"

#include <cmath>

namespace tavelo {
namespace {

using Items = QList<DisplayObject*>;

Items layoutItems(const DisplayObject& container) {
    Items items = container.displayChildren();
    items.removeIf([](DisplayObject* item) {
        // Only a control can be left out, so other display objects always take part.
        const auto* control = qobject_cast<Control*>(item);
        return control && !control->isIncludedInLayout();
    });
    return items;
}

/// A row. A column is a row with every size and place transposed.
struct Line {
    Qt::Orientation direction;
    qreal gap;
    Align along;
    Align across;

    explicit Line(const HorizontalLayout& row)
        : direction(Qt::Horizontal), gap(row.gap), along(row.horizontalAlign), across(row.verticalAlign) {}
    explicit Line(const VerticalLayout& column)
        : direction(Qt::Vertical), gap(column.gap), along(column.verticalAlign), across(column.horizontalAlign) {}

    template <class T>
    T turned(const T& value) const {
        // Transposing twice gives the first value again, so the same call leads into the line's
        // axes and back.
        return direction == Qt::Horizontal ? value : value.transposed();
    }

    /// Turned: the width runs along the line.
    QSizeF sizeOf(const DisplayObject& item, Constraint room) const {
        // Only stretched items are told the room across. The side along the line is open in either
        // case, so each item chooses its own length: a stretching row in 300 by 40 passes on just
        // the height of 40.
        if (across != Align::Stretch)
            room = {};
        (direction == Qt::Horizontal ? room.width : room.height).reset();
        return turned(item.measure(room));
    }
};

QSizeF measure(const Line& line, const Items& items, Constraint constraint) {
    // There is one gap fewer than items, and no negative one for an empty line: three items with a
    // gap of 10 start at 20.
    QSizeF total(line.gap * qreal(std::max<qsizetype>(0, items.size() - 1)), 0);
    for (const DisplayObject* item : items) {
        const QSizeF size = line.sizeOf(*item, constraint);
        total = {total.width() + size.width(), std::max(total.height(), size.height())};
    }
    return line.turned(total);
}

QSizeF arrange(const Line& line, const Items& items, const QRectF& area) {
    const Constraint room{area.width(), area.height()};
    const QSizeF total = measure(line, items, room);
    const QSizeF available = line.turned(area.size());
    // `total` is in the container's axes and has to be turned again. A line that is too long
    // starts at 0 under any alignment, and so runs over at its end only.
    qreal position = alignedOffset(line.along, std::max<qreal>(0, available.width() - line.turned(total).width()));
    for (DisplayObject* item : items) {
        const QSizeF size = line.sizeOf(*item, room);
        // The room across may be negative, and a centred item that is too large then sticks out
        // equally on both sides.
        const QPointF place(position, alignedOffset(line.across, available.height() - size.height()));
        item->arrange({area.topLeft() + line.turned(place), line.turned(size)});
        position += size.width() + line.gap;
    }
    return total;
}

// The overloads for `Line`, `AnchorLayout` and `TileLayout` are no templates and win over this
// one, which leaves it the rows and columns.
template <class Linear>
QSizeF measure(const Linear& layout, const Items& items, Constraint constraint) {
    return measure(Line(layout), items, constraint);
}

template <class Linear>
QSizeF arrange(const Linear& layout, const Items& items, const QRectF& area) {
    return arrange(Line(layout), items, area);
}

QSizeF measure(const AnchorLayout&, const Items& items, Constraint constraint) {
    return AnchorPass::measure(items, constraint);
}

QSizeF arrange(const AnchorLayout&, const Items& items, const QRectF& area) {
    return AnchorPass::arrange(items, area);
}

/// The size of one cell.
QSizeF measure(const TileLayout&, const Items& items, Constraint) {
    QSizeF cell(0, 0);
    for (const DisplayObject* item : items)
        cell = cell.expandedTo(item->measure());
    return cell;
}

QSizeF arrange(const TileLayout& tiles, const Items& items, const QRectF& area) {
    // Items without a size would otherwise divide by zero below when there is no gap.
    const QSizeF cell = measure(tiles, items, {}).expandedTo({1, 1});
    const int limit = tiles.maxPerPage > 0 ? tiles.maxPerPage : std::numeric_limits<int>::max();
    // The last cell needs no gap, so one is added to the room: 320 holds (320 + 10) / (100 + 10) =
    // 3 cells of 100 with gaps of 10.
    const auto fitting = [&](qreal room, qreal side) { return int((room + tiles.gap) / (side + tiles.gap)); };
    const int columns = std::clamp(fitting(area.width(), cell.width()), 1, limit);
    // `columns` is never above `limit`, so the upper bound is at least 1. With 10 per page and 4
    // columns there are at most 2 rows, which makes 8 to a page.
    const int rows = std::clamp(fitting(area.height(), cell.height()), 1, limit / columns);

    // Columns share out the whole width, while rows stay one gap apart and are centred as a block.
    const qreal columnWidth = area.width() / columns;
    const qreal top = area.top() + (area.height() - rows * (cell.height() + tiles.gap) + tiles.gap) / 2;
    for (int i = 0; i < items.size(); ++i) {
        // Pages lie side by side. With 3 columns and 2 rows, item 7 is on the second page: column
        // 1 * 3 + 1 = 4, row 2 % 2 = 0.
        const int column = i / (columns * rows) * columns + i % columns;
        const int row = i / columns % rows;
        const QSizeF size = tiles.itemAlign == Align::Stretch ? cell : items[i]->measure();
        const QPointF corner(area.left() + column * columnWidth + (columnWidth - cell.width()) / 2,
                             top + row * (cell.height() + tiles.gap));
        const QPointF inCell(alignedOffset(tiles.itemAlign, cell.width() - size.width()),
                             alignedOffset(tiles.itemAlign, cell.height() - size.height()));
        items[i]->arrange({corner + inCell, size});
    }
    // A page that is begun counts in full: 7 items at 6 to a page take two widths of the area.
    return {std::ceil(qreal(items.size()) / (columns * rows)) * area.width(), area.height()};
}

} // namespace

qreal alignedOffset(Align align, qreal room) {
    // `Stretch` starts at 0, just as `Start` does.
    return align == Align::Center ? room / 2 : align == Align::End ? room : 0;
}

QSizeF measureChildren(const Layout& layout, const DisplayObject& container, Constraint constraint) {
    return std::visit([&](const auto& kind) { return measure(kind, layoutItems(container), constraint); }, layout);
}

QSizeF arrangeChildren(const Layout& layout, const DisplayObject& container, const QRectF& area) {
    return std::visit([&](const auto& kind) { return arrange(kind, layoutItems(container), area); }, layout);
}

} // namespace tavelo
