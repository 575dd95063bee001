// The marks of the book, narrowed to the kinds that are checked in a panel that folds out over the list. A row opens
// its mark.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "view/itemrenderers/DescribedItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class MultimediaTab : public ListTab<MaterialsItemRenderer, MaterialItem> {
    Q_OBJECT

public:
    MultimediaTab();

    /// The list shows a filtered copy; `media` stays whole.
    void setDataProvider(SharedList<MaterialItem> media) override;

    /// Whether the filter panel is open. The list follows the boxes when it closes.
    bool filtersEnabled() const { return _useFilterButton->isSelected(); }

protected:
    void open(const MaterialItem& material) override { doAction(material.annotationItem); }

private:
    LayoutGroup* addFilterBar();
    void addSelectBar();
    void addKindRows();

    void onFilterToggled();
    void applyFilter();

    SharedList<MaterialItem> _dataProvider = makeList<MaterialItem>();
    ToggleButton* _useFilterButton;
    LayoutGroup* _filterPanel;
    ToggleGroup _allOrNone;
    QHash<int, ToggleButton*> _kindBoxes; ///< By the type of mark.
};

} // namespace tavelo
