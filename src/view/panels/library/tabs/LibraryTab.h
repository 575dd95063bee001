// The table of contents. A row leads to its page.
#pragma once

#include "theme/TaveloTheme.h"
#include "view/itemrenderers/ContentsItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class LibraryTab : public ListTab<ContentsItemRenderer, ContentItem> {
    Q_OBJECT

public:
    LibraryTab() : ListTab(TaveloTheme::CONTENTS_LIST) {}

protected:
    void open(const ContentItem& entry) override { goToPage(entry.page); }
};

} // namespace tavelo
