// The base of the library's tabs that list records. The list fills the tab unless the tab moves it.
#pragma once

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/List.h"

namespace tavelo {

template <std::derived_from<ItemRenderer> Row, class Record>
class ListTab : public LayoutGroup {
public:
    /// The collection that is already shown stays where it is scrolled to; another starts at its top.
    virtual void setDataProvider(SharedList<Record> records) {
        if (std::exchange(_records, records) != records)
            _list->setDataProvider<Row>(std::move(records));
    }

protected:
    explicit ListTab(StyleName listStyle) : _list(add<List>(listStyle, Anchors::fill())) {
        _list->addEventListener(Event::TRIGGERED, this, [this] {
            // A copy, because what it leads to may change the collection.
            open(Record(_records->at(_list->selectedIndex())));
        });
    }

    List* list() const { return _list; }

    /// Called for a tap on the row of `record`.
    virtual void open(const Record& record) = 0;

    void goToPage(int page) { dispatchEvent(TaveloEvent(TaveloEvent::GOTO_PAGE, PagePayload{page}, Bubbles::Yes)); }
    void doAction(const AnnotationItemPtr& mark) {
        dispatchEvent(TaveloEvent(TaveloEvent::DO_ACTION, MarkPayload{mark}, Bubbles::Yes));
    }

private:
    List* _list;
    SharedList<Record> _records;
};

} // namespace tavelo
