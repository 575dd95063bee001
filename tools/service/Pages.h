// The few pages for people, which the reader opens in the browser. Each is in Albanian and in English.
#pragma once

#include <QString>

namespace tavelo::service {

/// The HTML of "/" followed by the name, which is "", "register", "terms" or "news".
QByteArray webPage(const QString& name);

} // namespace tavelo::service
