// The word search: a field that raises the bubbling `SEARCH`, over the hits. A row leads to its page.
#pragma once

#include "view/itemrenderers/DescribedItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class TextInput;

class SearchTab : public ListTab<SearchItemRenderer, SearchItem> {
    Q_OBJECT

public:
    SearchTab();

protected:
    void open(const SearchItem& hit) override { goToPage(hit.page); }

private:
    void search();
    void cancel();

    TextInput* _linkTextInput;
};

} // namespace tavelo
