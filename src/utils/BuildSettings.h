// What a publisher decides when building the reader. The values are the cache variables of cmake/Settings.cmake.
#pragma once

#include <QString>

namespace tavelo {

struct BuildSettings {
    QString host; ///< The base address of the online service.
    QByteArray encryptionKey;
    QString portalUrl;
    QString termsOfUseUrl;
    QString youtubeUrl;

    /// The settings that this program was built with.
    static BuildSettings configured();
};

} // namespace tavelo
