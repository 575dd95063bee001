// The debug trace. Warnings show by default; QT_LOGGING_RULES="tavelo.debug=true" shows the rest.
#pragma once

#include "platform/system/Result.h"

#include <QLoggingCategory>

namespace tavelo {

Q_DECLARE_LOGGING_CATEGORY(trace)

/// For a failure that the user can do nothing about. Gives whether it was a success.
bool traceFailure(const char* what, const Status& status);

} // namespace tavelo
