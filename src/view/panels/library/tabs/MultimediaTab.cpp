/*
 * Keeps the whole collection in `_dataProvider` and gives the base list a copy with the checked
 * kinds only. The copy is made anew when another collection arrives and when the filter panel
 * closes. Boxes changed in the open panel wait until then, so checking several of them costs one
 * pass over the marks.
 */
#include "view/panels/library/tabs/MultimediaTab.h"

#include "model/Annotation.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal GAP = 10 * TaveloTheme::scale;
/// High enough for a finger, and all nine bars still fit into the smallest window.
constexpr qreal BAR_HEIGHT = 64 * TaveloTheme::scale;

// One row for each entry, in this order. These 7, the filter bar and the select bar are the nine
// bars: 9 * 64 = 576 pixels before scaling.
constexpr struct {
    int type;
    const char* wordKey;
} KINDS[] = {
    {Annotation::TYPE_LINK, "multimedia_filter_link"},
    {Annotation::TYPE_PHOTO, "multimedia_filter_gallery"},
    {Annotation::TYPE_INFORMATION, "multimedia_filter_information"},
    {Annotation::TYPE_VIDEO, "multimedia_filter_video"},
    {Annotation::TYPE_YOUTUBE, "multimedia_filter_youtube"},
    {Annotation::TYPE_AUDIO, "multimedia_filter_audio"},
    {Annotation::TYPE_QUIZ, "multimedia_filter_quiz"},
};

LayoutGroup* addBar(LayoutGroup& parent, StyleName style, Align align = Align::Start) {
    auto* bar = parent.add<LayoutGroup>(style);
    bar->setLayout(HorizontalLayout{.gap = GAP, .horizontalAlign = align, .verticalAlign = Align::Center});
    bar->setPadding({GAP, 0, GAP, 0});
    bar->setHeight(BAR_HEIGHT);
    return bar;
}

void addLabel(LayoutGroup& bar, StyleName style, const char* wordKey) {
    bar.add<Label>(style)->setText(Localization::getWord(wordKey));
}

/// A box alone is too small for a finger, so a tap anywhere on its bar counts.
ToggleButton* addSoleBox(LayoutGroup& bar, StyleName style) {
    auto* box = bar.add<ToggleButton>(style);
    bar.addEventListener(TouchEvent::TOUCH, box, [box](const TouchEvent& event) {
        // A tap on the box itself also reaches the bar. The box has its own response to it, and a
        // second toggle here would undo that.
        if (event.touch().isTap() && event.target() != box)
            box->setSelected(!box->isSelected());
    });
    return box;
}

} // namespace

MultimediaTab::MultimediaTab() : ListTab(TaveloTheme::MULTIMEDIA_LIST) {
    // The list is moved below the bar before the filter panel copies its anchors, so that the
    // panel covers the list and leaves the bar free.
    list()->setAnchor(&Anchors::top, nextTo(addFilterBar()));

    // Its background covers what the bars leave of the list.
    _filterPanel = add<LayoutGroup>(TaveloTheme::MATERIAL_FILTER_ITEM_BAR_BG, list()->anchors());
    _filterPanel->setLayout(VerticalLayout{.horizontalAlign = Align::Stretch});
    addSelectBar();
    addKindRows();
    // Brings the panel's visibility in line with the box and makes the first copy, from the empty
    // list that `_dataProvider` starts with.
    onFilterToggled();
}

void MultimediaTab::setDataProvider(SharedList<MaterialItem> media) {
    // Another collection is filtered at once, even while the panel is open.
    if (std::exchange(_dataProvider, media) != media)
        applyFilter();
}

LayoutGroup* MultimediaTab::addFilterBar() {
    LayoutGroup* bar = addBar(*this, TaveloTheme::MATERIAL_FILTER_BAR_BG, Align::Center);
    bar->setAnchors({.top = 0, .left = 0, .right = 0});
    _useFilterButton = addSoleBox(*bar, TaveloTheme::MATERIAL_FILTER_FILTER_CHECKBOX);
    _useFilterButton->addEventListener(Event::CHANGE, this, &MultimediaTab::onFilterToggled);
    addLabel(*bar, TaveloTheme::FILTER_TEXT_LABEL, "multimedia_filter_text");
    return bar;
}

void MultimediaTab::addSelectBar() {
    LayoutGroup* bar = addBar(*_filterPanel, TaveloTheme::MATERIAL_FILTER_SELECT_BAR_BG);
    for (const bool checks : {true, false}) {
        auto* box = bar->add<ToggleButton>(TaveloTheme::MATERIAL_FILTER_TYPE_CHECKBOX);
        _allOrNone.add(box);
        // `TRIGGERED` and not `CHANGE`: after one kind is unchecked by hand, the box for all may
        // still be selected, and a tap on it has to check that kind again.
        box->addEventListener(Event::TRIGGERED, this, [this, checks] {
            for (ToggleButton* kindBox : std::as_const(_kindBoxes))
                kindBox->setSelected(checks);
        });
    }
    addLabel(*bar, TaveloTheme::FILTER_TYPE_LABEL, "multimedia_filter_select_all");
}

void MultimediaTab::addKindRows() {
    for (const auto& [type, wordKey] : KINDS) {
        LayoutGroup* row = addBar(*_filterPanel, TaveloTheme::MATERIAL_FILTER_ITEM_BAR_BG);
        ToggleButton* box = addSoleBox(*row, TaveloTheme::MATERIAL_FILTER_TYPE_CHECKBOX);
        box->setSelected(true);
        _kindBoxes.insert(type, box);
        addLabel(*row, TaveloTheme::FILTER_TYPE_LABEL, wordKey);
    }
}

void MultimediaTab::onFilterToggled() {
    _filterPanel->setVisible(filtersEnabled());
    if (!filtersEnabled())
        applyFilter();
}

void MultimediaTab::applyFilter() {
    std::vector<MaterialItem> chosen;
    std::ranges::copy_if(*_dataProvider, std::back_inserter(chosen), [this](const MaterialItem& material) {
        // A type that is not in `KINDS` has no box, so the lookup gives null and the mark is
        // always listed.
        const ToggleButton* box = _kindBoxes.value(material.annotationItem->type);
        return !box || box->isSelected();
    });
    // The base's method by name: the override would take the filtered copy for the whole
    // collection, and the marks left out could not come back. As the copy is a new collection, the
    // list starts at its top again.
    ListTab::setDataProvider(makeList(std::move(chosen)));
}

} // namespace tavelo
