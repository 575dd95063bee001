/*
 * Lays out the cover area, the tab bar and the tabs, and fills them from `Global`. The constructor
 * builds everything first and then calls `updateDataProviders`, which can be called again whenever
 * the lists change. Tabs are switched through their buttons alone, also from code, so that the bar
 * and the shown tab agree.
 */
#include "view/panels/library/LibraryPanel.h"

#include "model/TaveloModel.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "utils/Global.h"
#include "view/panels/base/Cells.h"
#include "view/panels/library/tabs/AttachmentsTab.h"
#include "view/panels/library/tabs/LibraryTab.h"
#include "view/panels/library/tabs/MaterialsTab.h"
#include "view/panels/library/tabs/SearchTab.h"

namespace tavelo {
namespace {

constexpr qreal COVER_AREA_SIZE = 2 * CELL;
constexpr qreal MARGIN = 4 * TaveloTheme::scale;

} // namespace

// The bar has to be made before `_tabs`, which hangs its navigator below it, so the two fields
// must stay declared in this order.
LibraryPanel::LibraryPanel(int topButtons, int widthButtons)
    : BasePanel(topButtons, widthButtons),
      _tabsContainer(addCellGroup(*this, HorizontalLayout{}, {.top = COVER_AREA_SIZE, .left = 0, .right = 0})),
      _tabs(*this, *_tabsContainer) {
    // Replaces the vertical layout of `BasePanel`, since the children here are placed by their
    // anchors.
    setLayout(AnchorLayout{});
    setWidth(widthButtons * CELL);
    addCoverArea();

    _content = _tabs.addTab<LibraryTab>("libraryTab", TaveloTheme::LIBRARY_CONTENT_BUTTON, "button_library_content");
    _material =
        _tabs.addTab<MaterialsTab>("materialsTab", TaveloTheme::LIBRARY_MATERIAL_BUTTON, "button_library_material");
    _attach = _tabs.addTab<AttachmentsTab>("attachmentsTab", TaveloTheme::LIBRARY_TEACHER_BUTTON,
                                           "button_library_book_teacher");
    _search = _tabs.addTab<SearchTab>("searchTab", TaveloTheme::LIBRARY_SEARCH_BUTTON, "button_library_search");
    _material.screen->addEventListener(TaveloEvent::BACK, this, &LibraryPanel::showContents);

    updateDataProviders();
}

void LibraryPanel::updateDataProviders() {
    _cover->setSource(ContentsItemRenderer::getThumbTexture("thumb_1"));
    _titleLabel->setText(Global::BOOK_TITLE);
    _descriptionLabel->setText(Global::BOOK_DESCRIPTION);

    // Read from the directory anew at each call; the other lists are taken as they stand in
    // `Global`.
    Global::attachments = TaveloModel::getAttachDirectoryFiles();
    _content.screen->setDataProvider(Global::toc);
    _attach.screen->setDataProvider(Global::attachments);
    _search.screen->setDataProvider(Global::search);
    _material.screen->updateDataProviders();
}

void LibraryPanel::setUiStyle(UIStyle style) {
    const bool isTeacher = style == UIStyle::UI_TEACHER;
    setOffered(*_attach.button, isTeacher);
    // Hiding the button alone would leave the teacher's book on the screen.
    if (!isTeacher && _attach.button->isSelected())
        showContents();
}

void LibraryPanel::addCoverArea() {
    LayoutGroup* area =
        addCellGroup(*this, AnchorLayout{}, {.top = 0, .left = 0, .right = 0, .bottom = nextTo(_tabsContainer)});
    _cover = area->add<ImageLoader>(StyleName(), Anchors{.top = MARGIN, .left = MARGIN, .bottom = MARGIN});

    const auto addLabel = [&](StyleName style, Anchor top) {
        auto* label = area->add<Label>(style, Anchors{.top = top, .left = nextTo(_cover), .right = 0});
        label->setPadding(MARGIN);
        label->setWordWrap(true);
        label->setFitting(Label::Fitting::Elide);
        return label;
    };
    _titleLabel = addLabel(TaveloTheme::BOOK_TITLE_LABEL, 0);
    _descriptionLabel = addLabel(TaveloTheme::BOOK_DESCRIPTION_LABEL, nextTo(_titleLabel));
    // `addLabel` leaves the bottom open. Only the description is tied to it, and so gets all the
    // height that the title leaves.
    _descriptionLabel->setAnchor(&Anchors::bottom, 0);

    // Neither a wide cover nor a long title may take the room of the rest.
    _cover->setMaximumSize({COVER_AREA_SIZE, qInf()});
    // The area is 2 cells high, so the title gets 1 at most and the description keeps at least 1.
    _titleLabel->setMaximumSize({qInf(), COVER_AREA_SIZE / 2});
}

void LibraryPanel::showContents() {
    // The button's `CHANGE` makes `TabSwitch` show the screen.
    _content.button->setSelected(true);
}

} // namespace tavelo
