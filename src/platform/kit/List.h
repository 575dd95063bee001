// A scrolling list of rows of one height. It makes rows only for the records in view, and reuses them.
#pragma once

#include "platform/kit/LayoutGroup.h"
#include "platform/kit/ListCollection.h"
#include "platform/kit/Scroller.h"

#include <map>

namespace tavelo {

/// The base of a row. A row class adds `void showItem(const Record&)`, which sets everything that the row shows.
class ItemRenderer : public LayoutGroup {
    Q_OBJECT

public:
    bool isSelected() const { return _selected; }

protected:
    virtual void selectionChanged() {}
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    friend class List;

    bool _selected = false;
};

/// A tap on a row selects it, which raises `Event::CHANGE` if that is news, and then raises `Event::TRIGGERED`.
class List : public Scroller {
    Q_OBJECT

public:
    using Scroller::Scroller;

    /// Shows `items` from the top, in rows of the class `Row`, and follows their changes.
    template <std::derived_from<ItemRenderer> Row, class Record>
    void setDataProvider(SharedList<Record> items) {
        const ListCollection<Record>* records = items.get();
        setSource({
            .items = std::move(items),
            .makeRow = [this] { return canvas()->add<Row>(); },
            .fillRow = [records](ItemRenderer& row, int index) { static_cast<Row&>(row).showItem(records->at(index)); },
        });
    }

    /// -1 for none. The selection stays on its record when others are added or removed.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    /// Scrolls as little as it takes to show that row.
    void scrollToIndex(int index);

protected:
    QSizeF layoutContent() override;
    void viewMoved() override;

private:
    struct Source {
        std::shared_ptr<AbstractListCollection> items;
        std::function<ItemRenderer*()> makeRow;
        std::function<void(ItemRenderer&, int)> fillRow;
    };

    void setSource(Source source);
    void onItemRemoved(int index);
    void onItemsReplaced();
    int count() const { return _source.items ? _source.items->size() : 0; }

    void refill();
    ItemRenderer* rowFor(int index);
    void releaseRowsOutside(int first, int end);
    void showSelection(ItemRenderer& row, int index) const;
    void onRowTouch(const TouchEvent& event);

    Source _source;
    std::map<int, ItemRenderer*> _rows;
    std::vector<ItemRenderer*> _spareRows;
    qreal _rowHeight = 0;
    int _selectedIndex = -1;
};

} // namespace tavelo
