// The book's media, the user's notes and the user's bookmarks, as three tabs within a tab. Its back button raises
// `BACK` on it.
#pragma once

#include "view/panels/library/TabSwitch.h"

namespace tavelo {

class BookmarksTab;
class MultimediaTab;
class NotesTab;

class MaterialsTab : public LayoutGroup {
    Q_OBJECT

public:
    MaterialsTab();

    /// Shows the lists that are in `Global` now.
    void updateDataProviders();

private:
    LayoutGroup* _tabsContainer;
    TabSwitch _tabs;
    MultimediaTab* _multimediaTab;
    NotesTab* _notesTab;
    BookmarksTab* _bookmarksTab;
};

} // namespace tavelo
