// What every fuzz target shares: an application whose folders lie in a temporary folder, and a way to report a broken
// promise so that libFuzzer keeps the input.
#pragma once

#include "platform/system/Folders.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace tavelo::fuzz {

/// Makes the application and its runtime on the first call. Nothing is written outside the folders it gives, and the
/// trace is silent, since a target runs thousands of times a second.
const Folders& environment();

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Aborts with the message, which libFuzzer takes for a crash, when a reader breaks what it promises.
void require(bool condition, const char* promise);

/// Removes everything inside the folder, so that one input leaves nothing for the next.
void empty(const QString& folder);

} // namespace tavelo::fuzz
