// What a publisher decides when building the reader. The values are the cache variables of cmake/Settings.cmake.
#pragma once

#include <QString>

#include <chrono>

namespace tavelo {

struct BuildSettings {
    QString host; ///< The base address of the online service.
    QByteArray encryptionKey;
    QString portalUrl;
    QString termsOfUseUrl;
    QString youtubeUrl;
    /// How long a request may go without a byte either way before it fails: the connection check, and all others.
    std::chrono::milliseconds connectionCheckSilence;
    std::chrono::milliseconds requestSilence;
    /// A book list of the service that names more books fails as a lost connection does: a shelf of them all would
    /// not fit in memory.
    qsizetype maxListedBooks;
    /// How long a request whose reply is read into memory may take in all, moving or not. Files have no such limit.
    std::chrono::milliseconds requestDeadline;
    /// The most characters of a text of the service's book list that the reader keeps: a title, a description, the
    /// editors. Every place that shows one holds far fewer, and a label that has to fit a far longer text would take
    /// minutes to lay it out.
    int maxServiceText;

    /// The settings that this program was built with.
    static BuildSettings configured();
};

} // namespace tavelo
