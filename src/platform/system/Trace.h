// The debug trace. Warnings show by default; QT_LOGGING_RULES="tavelo.debug=true" shows the rest.
#pragma once

#include <QLoggingCategory>

namespace tavelo {

Q_DECLARE_LOGGING_CATEGORY(trace)

} // namespace tavelo
