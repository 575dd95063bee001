#include "platform/kit/List.h"

#include <cmath>

namespace tavelo {

void List::setSelectedIndex(int index) {
    if (index < 0 || index >= count())
        index = -1;
    if (std::exchange(_selectedIndex, index) == index)
        return;
    for (const auto& [rowIndex, row] : _rows)
        showSelection(*row, rowIndex);
    dispatchEvent(Event(Event::CHANGE));
}

void List::scrollToIndex(int index) {
    // The record may be newer than the last layout.
    layout();
    reveal(index * _rowHeight, (index + 1) * _rowHeight);
}

QSizeF List::layoutContent() {
    if (_rowHeight == 0 && count() > 0)
        _rowHeight = std::max<qreal>(1, rowFor(0)->measure({.width = viewSize().width()}).height());
    return {viewSize().width(), count() * _rowHeight};
}

void List::viewMoved() {
    if (_rowHeight == 0)
        return;
    const qreal top = scrollPosition().y();
    const int first = std::max(0, int(top / _rowHeight));
    const int end = std::min(count(), int(std::ceil((top + viewSize().height()) / _rowHeight)));

    releaseRowsOutside(first, end);
    for (int index = first; index < end; ++index)
        rowFor(index)->arrange({0, index * _rowHeight, viewSize().width(), _rowHeight});
}

void List::setSource(Source source) {
    if (_source.items)
        _source.items->disconnect(this);
    releaseRowsOutside(0, 0);
    for (ItemRenderer* row : std::exchange(_spareRows, {}))
        row->dispose();
    _rowHeight = 0;

    _source = std::move(source);
    if (const AbstractListCollection* items = _source.items.get()) {
        connect(items, &AbstractListCollection::itemAdded, this, &List::invalidateLayout);
        connect(items, &AbstractListCollection::itemUpdated, this, &List::refill);
        connect(items, &AbstractListCollection::itemRemoved, this, &List::onItemRemoved);
        connect(items, &AbstractListCollection::itemsReplaced, this, &List::onItemsReplaced);
    }
    onItemsReplaced();
}

void List::onItemRemoved(int index) {
    refill();
    if (index < _selectedIndex)
        --_selectedIndex;
    else if (index == _selectedIndex)
        setSelectedIndex(-1);
}

void List::onItemsReplaced() {
    refill();
    setScrollPosition({});
    setSelectedIndex(-1);
}

void List::refill() {
    releaseRowsOutside(0, 0);
    invalidateLayout();
}

ItemRenderer* List::rowFor(int index) {
    if (const auto shown = _rows.find(index); shown != _rows.end())
        return shown->second;

    if (_spareRows.empty()) {
        _spareRows.push_back(_source.makeRow());
        _spareRows.back()->addEventListener(TouchEvent::TOUCH, this, &List::onRowTouch);
    }
    ItemRenderer* row = _rows[index] = _spareRows.back();
    _spareRows.pop_back();
    _source.fillRow(*row, index);
    showSelection(*row, index);
    row->show();
    return row;
}

void List::releaseRowsOutside(int first, int end) {
    // From the last, so that a refill hands each row its former place again and a touch on it stays true.
    for (auto shown = _rows.end(); shown != _rows.begin();) {
        const auto [index, row] = *--shown;
        if (index >= first && index < end)
            continue;
        row->hide();
        _spareRows.push_back(row);
        shown = _rows.erase(shown);
    }
}

void List::showSelection(ItemRenderer& row, int index) const {
    const bool selected = index == _selectedIndex;
    if (std::exchange(row._selected, selected) != selected)
        row.selectionChanged();
}

void List::onRowTouch(const TouchEvent& event) {
    if (!event.touch().isTap())
        return;
    const auto shown =
        std::ranges::find_if(_rows, [&](const auto& row) { return row.second == event.currentTarget(); });
    if (shown == _rows.end())
        return;

    const QPointer self(this);
    setSelectedIndex(shown->first);
    if (self && _selectedIndex >= 0)
        dispatchEvent(Event(Event::TRIGGERED));
}

} // namespace tavelo
