// A list of records that tells the views which show it of every change.
#pragma once

#include <QObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace tavelo {

class AbstractListCollection : public QObject {
    Q_OBJECT

public:
    virtual int size() const = 0;
    bool isEmpty() const { return size() == 0; }

signals:
    void itemAdded(int index);
    void itemRemoved(int index);
    void itemUpdated(int index);
    void itemsReplaced();
};

template <class T>
class ListCollection : public AbstractListCollection {
public:
    explicit ListCollection(std::vector<T> items = {}) : _items(std::move(items)) {}

    int size() const override { return int(_items.size()); }
    const T& at(int index) const { return _items.at(size_t(index)); }
    const std::vector<T>& items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// The index of the first record that `matches`, or -1.
    template <class Predicate>
    int indexWhere(Predicate matches) const {
        const auto item = std::ranges::find_if(_items, matches);
        return item == end() ? -1 : int(item - begin());
    }

    void addItem(T item) {
        _items.push_back(std::move(item));
        emit itemAdded(size() - 1);
    }

    void setItemAt(int index, T item) {
        _items.at(size_t(index)) = std::move(item);
        emit itemUpdated(index);
    }

    void removeItemAt(int index) {
        Q_ASSERT(index >= 0 && index < size());
        _items.erase(_items.begin() + index);
        emit itemRemoved(index);
    }

    /// One change for the views, however many records there are.
    void replaceAll(std::vector<T> items) {
        _items = std::move(items);
        emit itemsReplaced();
    }

    void removeAll() { replaceAll({}); }

private:
    std::vector<T> _items;
};

/// A collection is shared by the model and the views, and lasts as long as any of them holds it.
template <class T>
using SharedList = std::shared_ptr<ListCollection<T>>;

template <class T>
SharedList<T> makeList(std::vector<T> items = {}) {
    return std::make_shared<ListCollection<T>>(std::move(items));
}

} // namespace tavelo
