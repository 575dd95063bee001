// A book's folder in the storage, as the shelf sees it. All users of the device share it.
#pragma once

#include "platform/system/Result.h"
#include "utils/XmlElement.h"

#include <optional>

namespace tavelo {

class BookPackage {
public:
    static constexpr QLatin1String DESCRIPTION_FILE{"book.xml"};
    static constexpr QLatin1String COVER_FILE{"cover.jpg"};
    /// Its presence says that every file of the package is there.
    static constexpr QLatin1String MARKER_FILE{"download.bom"};

    /// Whether the reader writes the file at `path`, relative to the package's folder, itself: no package may bring it.
    static bool isOwnFile(const QString& path);

    /// `id` is a plain name.
    explicit BookPackage(const QString& id) : _path("books/" + id) {}

    /// The folder that holds the packages.
    static QString booksFolder();
    /// Relative to the storage folder.
    const QString& path() const { return _path; }

    bool isComplete() const;
    Status markComplete() const;
    /// For a package that turned out to be damaged: the shelf offers its download again, which fetches it anew.
    Status unmarkComplete() const;

    /// Nothing for a package without a readable description.
    std::optional<QString> installedVersion() const;
    /// Empty for a package without a readable description.
    QString title() const;
    /// The bytes of all its files; nothing where there is no folder.
    std::optional<qint64> size() const;

    /// The stored cover's address, for a book that is listed offline.
    QString coverAddress() const;
    static bool isStoredCover(const QString& address);
    /// The picture, unscrambled.
    Result<QByteArray> readCover() const;

private:
    QString file(const QString& name) const;
    Result<XmlElement> description() const;

    QString _path;
};

} // namespace tavelo
