/*
 * Builds a second level of tabs inside the library's own, and fills all three lists from `Global`.
 * The tabs come from `_tabs`, while the back button is only a cell in the same bar, without a
 * screen and outside the toggle group. `LibraryPanel` listens for its `BACK` and selects the
 * contents.
 */
#include "view/panels/library/tabs/MaterialsTab.h"

#include "utils/Global.h"
#include "view/panels/base/Cells.h"
#include "view/panels/library/tabs/BookmarksTab.h"
#include "view/panels/library/tabs/MultimediaTab.h"
#include "view/panels/library/tabs/NotesTab.h"

namespace tavelo {

MaterialsTab::MaterialsTab()
    : _tabsContainer(add<LayoutGroup>(TaveloTheme::GREEN_PANEL, Anchors{.top = 0, .left = 0, .right = 0})),
      _tabs(*this, *_tabsContainer) {
    _tabsContainer->setLayout(HorizontalLayout{.horizontalAlign = Align::Center});
    _multimediaTab = _tabs
                         .addTab<MultimediaTab>("multimediaTab", TaveloTheme::MATERIAL_MULTIMEDIA_BUTTON,
                                                "button_material_multimedia")
                         .screen;
    _notesTab = _tabs.addTab<NotesTab>("notesTab", TaveloTheme::MATERIAL_NOTES_BUTTON, "button_material_note").screen;
    _bookmarksTab =
        _tabs.addTab<BookmarksTab>("bookmarksTab", TaveloTheme::MATERIAL_BOOKMARKS_BUTTON, "button_material_bookmark")
            .screen;

    // It never stays down: on the way back in, the selected button is that of the list that is shown.
    auto* backButton =
        addCell<ToggleButton>(*_tabsContainer, TaveloTheme::MATERIAL_BACK_BUTTON, "button_material_back");
    // Being outside the group, the button would stay selected after a tap, so each change is taken
    // back here.
    backButton->addEventListener(Event::CHANGE, this, [backButton] { backButton->setSelected(false); });
    raiseOnTap(*backButton, *this, TaveloEvent(TaveloEvent::BACK));
}

// A list that is the same collection as before keeps its scroll position, so this can be called
// when only one of them is new.
void MaterialsTab::updateDataProviders() {
    _multimediaTab->setDataProvider(Global::annotationsContentItemList);
    _notesTab->setDataProvider(Global::notes);
    _bookmarksTab->setDataProvider(Global::bookmarks);
}

} // namespace tavelo
