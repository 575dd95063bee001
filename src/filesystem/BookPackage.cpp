/*
 * Answers the shelf's questions about one book's folder, reading the disk at each call and keeping
 * nothing but the relative path. `file` turns a name into a full path under the storage folder,
 * and `description` reads the encrypted XML that gives version and title. Whether a package is
 * complete rests on the marker file alone.
 */
#include "filesystem/BookPackage.h"

#include "filesystem/Encrypt.h"
#include "platform/display/AssetManager.h"
#include "platform/system/Runtime.h"
#include "utils/XmlElement.h"

#include <QDirIterator>

namespace tavelo {
namespace {

constexpr QLatin1String STORAGE_SCHEME{"app-storage:/"};

} // namespace

QString BookPackage::booksFolder() {
    return Runtime::current().folders().storage + "/books";
}

bool BookPackage::isOwnFile(const QString& path) {
    // Cleaning first makes "./cover.jpg" and "a/../cover.jpg" count as the cover too.
    const QString file = QDir::cleanPath(path);
    return file == MARKER_FILE || file == COVER_FILE;
}

bool BookPackage::isComplete() const {
    return QFile::exists(file(MARKER_FILE));
}

// The prefix 0x0008 is the length of "download". Its size is passed explicitly, because the
// leading zero byte would otherwise end the string.
Status BookPackage::markComplete() const {
    // A text with its length before it, in 16 bits.
    return files::write(file(MARKER_FILE), QByteArray("\x00\x08", 2) + "download");
}

Status BookPackage::unmarkComplete() const {
    // `remove` also fails when there is no marker, which counts as success here.
    if (!QFile::remove(file(MARKER_FILE)) && QFile::exists(file(MARKER_FILE)))
        return Error{file(MARKER_FILE) + ": the marker cannot be removed"};
    return {};
}

std::optional<QString> BookPackage::installedVersion() const {
    const Result<XmlElement> book = description();
    if (!book)
        return std::nullopt;
    const XmlElement& version = book->child("version");
    // A readable description without a version counts as 1.0.0.
    return version ? version.text() : "1.0.0";
}

QString BookPackage::title() const {
    const Result<XmlElement> book = description();
    return book ? book->child("title").text() : QString();
}

std::optional<qint64> BookPackage::size() const {
    const QString folder = file({});
    if (!QDir(folder).exists())
        return std::nullopt;
    // An empty folder gives 0, unlike a folder that is not there.
    qint64 bytes = 0;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();)
        bytes += entries.nextFileInfo().size();
    return bytes;
}

QString BookPackage::coverAddress() const {
    return STORAGE_SCHEME + _path + '/' + COVER_FILE;
}

bool BookPackage::isStoredCover(const QString& address) {
    return address.startsWith(STORAGE_SCHEME);
}

Result<QByteArray> BookPackage::readCover() const {
    return Encrypt::readEncryptedFile(file(COVER_FILE), MAX_IMAGE_BYTES);
}

Result<XmlElement> BookPackage::description() const {
    return XmlElement::readEncrypted(file(DESCRIPTION_FILE));
}

QString BookPackage::file(const QString& name) const {
    return Runtime::current().folders().storage + '/' + _path + '/' + name;
}

} // namespace tavelo
