#include "platform/system/Trace.h"

namespace tavelo {

Q_LOGGING_CATEGORY(trace, "tavelo", QtWarningMsg)

} // namespace tavelo
