// The row of a file of the teacher's book: only its name.
#pragma once

#include "model/list/ListItems.h"
#include "view/itemrenderers/LibraryItemRenderer.h"

namespace tavelo {

class AttachmentItemRenderer : public LibraryItemRenderer {
    Q_OBJECT

public:
    AttachmentItemRenderer() : LibraryItemRenderer(BAND_HEIGHT) {}

    void showItem(const AttachmentItem& file) { _titleLabel->setText(file.title); }

private:
    Label* _titleLabel = addHeading();
};

} // namespace tavelo
