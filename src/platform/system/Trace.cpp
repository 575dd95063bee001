/*
 * Defines the trace category and turns a failed status into one warning line.
 */
#include "platform/system/Trace.h"

namespace tavelo {

Q_LOGGING_CATEGORY(trace, "tavelo", QtWarningMsg)

bool traceFailure(const char* what, const Status& status) {
    if (!status)
        qCWarning(trace).noquote() << what << '-' << status.error().message;
    return bool(status);
}

} // namespace tavelo
