/*
 * Opens the file of a tapped row by its URL through the desktop, and passes the result to
 * `traceFailure`.
 */
#include "view/panels/library/tabs/AttachmentsTab.h"

#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

AttachmentsTab::AttachmentsTab() : ListTab(TaveloTheme::ATTACHMENTS_LIST) {}

void AttachmentsTab::open(const AttachmentItem& file) {
    traceFailure("ERROR - opening attachment", Runtime::current().desktop().openFile(file.url));
}

} // namespace tavelo
