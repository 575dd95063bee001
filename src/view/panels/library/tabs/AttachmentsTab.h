// The files of the teacher's book. A row opens its file with the desktop's application for it.
#pragma once

#include "view/itemrenderers/AttachmentItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class AttachmentsTab : public ListTab<AttachmentItemRenderer, AttachmentItem> {
    Q_OBJECT

public:
    AttachmentsTab();

protected:
    void open(const AttachmentItem& file) override;
};

} // namespace tavelo
