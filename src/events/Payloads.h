// What the events carry.
#pragma once

#include <QString>

namespace tavelo {

/// `CONFIG_LANGUAGE_OK`
struct LanguagePayload {
    QString language;
};

} // namespace tavelo
