#include "view/panels/library/tabs/AttachmentsTab.h"

#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

AttachmentsTab::AttachmentsTab() : ListTab(TaveloTheme::ATTACHMENTS_LIST) {}

void AttachmentsTab::open(const AttachmentItem& file) {
    if (const Status opened = Runtime::current().desktop().openFile(file.url); !opened)
        qCWarning(trace).noquote() << "ERROR - opening attachment" << opened.error().message;
}

} // namespace tavelo
