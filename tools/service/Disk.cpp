/*
 * Reads JSON, replaces files as a whole, finds files within a folder and compares two of them. The
 * functions keep no state between calls. A comparison that cannot be made counts as a difference
 * and throws nothing.
 */
#include "service/Disk.h"

#include "service/Failure.h"

#include <QDir>
#include <QSaveFile>

namespace tavelo::service::disk {

QJsonDocument readJson(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    // A file that cannot be opened and one that cannot be parsed both arrive here as a null
    // document.
    if (document.isNull())
        throw Failure{HttpStatus::InternalError, QFileInfo(path).fileName() + " cannot be read."};
    return document;
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Small writes are buffered, and `commit` does not notice when the buffer cannot be written out.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Failure{HttpStatus::InternalError, "A file cannot be written: " + file.errorString()};
}

QString fileInside(const QString& folder, const QString& relativePath) {
    const QFileInfo file(folder + '/' + relativePath);
    // Links and ".." are resolved on both sides before comparing. The added slash keeps
    // "/data/books-old/a" from counting as inside "/data/books".
    if (relativePath.contains(QChar::Null) || !file.isFile() ||
        !file.canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + '/'))
        throw Failure{HttpStatus::NotFound, "There is no such file."};
    return file.canonicalFilePath();
}

bool haveSameContent(const QString& path, const QString& otherPath) {
    constexpr qint64 CHUNK_SIZE = 64 * 1024;
    QFile file(path);
    QFile other(otherPath);
    if (file.size() != other.size() || !file.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(CHUNK_SIZE);
        // An empty read before the end is an error. Without this test, two failing reads would be
        // equal and the loop would not end.
        if (chunk.isEmpty() || chunk != other.read(CHUNK_SIZE))
            return false;
    }
    return true;
}

} // namespace tavelo::service::disk
