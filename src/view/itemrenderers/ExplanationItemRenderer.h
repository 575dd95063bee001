// The row of the explanation lists: the shared explanations of a book, and the photos of a new gallery. It shows the
// record's title, and is lit while it is selected.
#pragma once

#include "model/list/ListItems.h"
#include "platform/display/Skin.h"
#include "platform/kit/List.h"

namespace tavelo {

class Label;

class ExplanationItemRenderer : public ItemRenderer {
    Q_OBJECT

public:
    ExplanationItemRenderer();

    void showItem(const ExplanationItem& item);

protected:
    void selectionChanged() override { showBackground(); }

private:
    void showBackground();

    Label* _titleLabel;
    Skin _upSkin;
    Skin _selectedSkin;
};

} // namespace tavelo
