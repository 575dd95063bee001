// The user's bookmarks. A row leads to its page.
#pragma once

#include "theme/TaveloTheme.h"
#include "view/itemrenderers/DescribedItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class BookmarksTab : public ListTab<BookmarkItemRenderer, BookmarkItem> {
    Q_OBJECT

public:
    BookmarksTab() : ListTab(TaveloTheme::BOOKMARKS_LIST) {}

protected:
    void open(const BookmarkItem& bookmark) override { goToPage(bookmark.page); }
};

} // namespace tavelo
