// The open book at a glance: its cover and title over the tabs for the contents, the materials, the teacher's book and
// the search. The tabs' `GOTO_PAGE`, `DO_ACTION` and `SEARCH` bubble through it.
#pragma once

#include "enum/UIStyle.h"
#include "view/panels/base/BasePanel.h"
#include "view/panels/library/TabSwitch.h"

namespace tavelo {

class AttachmentsTab;
class ImageLoader;
class Label;
class LibraryTab;
class MaterialsTab;
class SearchTab;

class LibraryPanel : public BasePanel {
    Q_OBJECT

public:
    LibraryPanel(int topButtons, int widthButtons);

    /// Shows the book and the lists that are in `Global` now. Its thumbnail atlases have to be loaded.
    void updateDataProviders();
    /// Only a teacher sees the teacher's book.
    void setUiStyle(UIStyle style);

private:
    void addCoverArea();
    void showContents();

    LayoutGroup* _tabsContainer;
    TabSwitch _tabs;
    TabSwitch::Tab<LibraryTab> _content;
    TabSwitch::Tab<MaterialsTab> _material;
    TabSwitch::Tab<AttachmentsTab> _attach;
    TabSwitch::Tab<SearchTab> _search;
    ImageLoader* _cover;
    Label* _titleLabel;
    Label* _descriptionLabel;
};

} // namespace tavelo
