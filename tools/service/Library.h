// The published books, their packages and their pictures. The folder is read afresh for every question, so a book may
// be published while the service runs.
#pragma once

#include "service/Releases.h"

#include <QStringList>

namespace tavelo::service {

struct Book {
    QString id;
    QString title;
    QString description;
    QString editors;
    int pages = 0;
    /// Those that are out, oldest first. Never empty.
    QStringList versions;
};

class Library {
public:
    Library(const QString& folder, const QString& stateFolder, Releases releases);

    QList<Book> books() const;
    Book book(const QString& id) const;

    /// The bytes of the newest package.
    qint64 size(const Book& book) const;
    /// The files that are new in a version or differ from the version before, with "book.xml" last.
    QStringList changedFiles(const Book& book, const QString& version) const;
    /// The path of a package's file. Asking for the last one of its list counts as a download of the book.
    QString fetch(const Book& book, const QString& version, const QString& file);

    QString cover(const Book& book) const;
    bool hasBanner() const;
    QString banner() const;

private:
    QString packageFolder(const Book& book, const QString& version) const;
    bool holdsBackUpdatesOf(const QString& id) const;

    QString _folder;
    QString _downloadsFile;
    Releases _releases;
};

} // namespace tavelo::service
