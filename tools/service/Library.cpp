/*
 * Reads library.json afresh for each lookup and finds a package under "books", the book's id and
 * the version. With Releases::AfterFirstDownload, a book shows only its first version until fetch
 * has handed out its book.xml and noted the id in downloaded.json; from then on all its versions
 * appear. changedFiles lists book.xml last, so a client that keeps to the order asks for it after
 * the rest.
 */
#include "service/Library.h"

#include "service/Disk.h"
#include "service/Failure.h"

#include <QDirIterator>
#include <QJsonArray>

namespace tavelo::service {
namespace {

constexpr char LAST_FILE[] = "book.xml";
constexpr char BANNER[] = "banner.jpg";

QFileInfoList filesUnder(const QString& folder) {
    QFileInfoList files;
    // Hidden files belong to a package, while links are neither listed nor counted in its size.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.nextFileInfo();
    return files;
}

} // namespace

Library::Library(const QString& folder, const QString& stateFolder, Releases releases)
    : _folder(QDir(folder).absolutePath()), _downloadsFile(stateFolder + "/downloaded.json"), _releases(releases) {}

QList<Book> Library::books() const {
    QList<Book> books;
    for (const QJsonValue entry : disk::readJson(_folder + "/library.json").array()) {
        Book book{
            .id = entry[u"id"].toVariant().toString(),
            .title = entry[u"title"].toString(),
            .description = entry[u"description"].toString(),
            .editors = entry[u"editors"].toString(),
            .pages = entry[u"pages"].toInt(),
            .versions = entry[u"versions"].toVariant().toStringList(),
        };
        // The size is tested first, so downloaded.json is not read for a book with nothing to hold
        // back.
        if (book.versions.size() > 1 && holdsBackUpdatesOf(book.id))
            book.versions.resize(1);
        if (!book.versions.isEmpty())
            books << book;
    }
    return books;
}

Book Library::book(const QString& id) const {
    for (const Book& book : books()) {
        if (book.id == id)
            return book;
    }
    throw Failure{HttpStatus::NotFound, "There is no such book."};
}

qint64 Library::size(const Book& book) const {
    qint64 bytes = 0;
    for (const QFileInfo& file : filesUnder(packageFolder(book, book.versions.last())))
        bytes += file.size();
    return bytes;
}

QStringList Library::changedFiles(const Book& book, const QString& version) const {
    const QDir package(packageFolder(book, version));
    // The first version looks up index -1, for which value gives an empty string, so all its files
    // count as changed. packageFolder has already refused a version that is not in the list.
    const QString before = book.versions.value(book.versions.indexOf(version) - 1);
    QStringList changed;
    for (const QFileInfo& file : filesUnder(package.path())) {
        const QString name = package.relativeFilePath(file.filePath());
        // A file that is new in this version cannot be opened in the one before, which counts as a
        // difference.
        if (before.isEmpty() || !disk::haveSameContent(file.filePath(), packageFolder(book, before) + '/' + name))
            changed << name;
    }
    changed.sort();
    if (changed.removeOne(LAST_FILE))
        changed << LAST_FILE;
    return changed;
}

QString Library::fetch(const Book& book, const QString& version, const QString& file) {
    // Found before anything is noted, so a missing file does not count as a download.
    const QString path = disk::fileInside(packageFolder(book, version), file);
    // Once the id is noted this is false, so later downloads do not add it again.
    if (file == LAST_FILE && holdsBackUpdatesOf(book.id))
        disk::write(_downloadsFile, QJsonDocument(disk::readJson(_downloadsFile).array() << book.id).toJson());
    return path;
}

QString Library::cover(const Book& book) const {
    return disk::fileInside(_folder + "/books/" + book.id, "cover.jpg");
}

bool Library::hasBanner() const {
    return QDir(_folder).exists(BANNER);
}

QString Library::banner() const {
    return disk::fileInside(_folder, BANNER);
}

QString Library::packageFolder(const Book& book, const QString& version) const {
    // Also refuses a version that books() holds back, since book.versions no longer contains it.
    if (!book.versions.contains(version))
        throw Failure{HttpStatus::NotFound, "There is no such version."};
    return _folder + "/books/" + book.id + '/' + version;
}

bool Library::holdsBackUpdatesOf(const QString& id) const {
    return _releases == Releases::AfterFirstDownload && !disk::readJson(_downloadsFile).array().contains(id);
}

} // namespace tavelo::service
