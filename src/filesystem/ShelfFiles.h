// What the device remembers of one user, so that the shelf works offline: who the user is, and which books count as
// downloaded. A damaged "user.xml" counts as missing; a damaged "books.xml" is kept aside, and the packages that are
// whole on the device count as the user's downloaded books.
#pragma once

#include "platform/system/Result.h"

#include <QList>

#include <optional>

namespace tavelo {

/// Whether the user has ever signed in on this device.
bool hasShelfFolder(const QString& user);

/// "user.xml"
struct UserProfile {
    /// Stands for a type or a name that is not known yet.
    static constexpr QLatin1String UNKNOWN{" "};

    QString userType = UNKNOWN;
    QString userName = UNKNOWN;

    static std::optional<UserProfile> read(const QString& user);
    Status write(const QString& user) const;
};

/// "books.xml"
class BooksFile {
public:
    struct Entry {
        QString id;
        bool downloaded = false;
        QString title;
    };

    /// Reads the user's file, and makes an empty one where there is none. One that is damaged is moved to
    /// "books.xml.damaged-<n>", and the new one lists every complete package of the device as downloaded.
    explicit BooksFile(const QString& user);

    const QList<Entry>& entries() const { return _entries; }
    /// Gives a listed book an entry if it has none, and its entry the title.
    const Entry& list(const QString& id, const QString& title);
    void setDownloaded(const QString& id, bool downloaded);

    Status write();

private:
    static QList<Entry> completePackages();

    QString _file;
    QList<Entry> _entries;
    bool _isDamaged = false;
};

} // namespace tavelo
