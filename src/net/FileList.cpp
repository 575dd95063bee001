#include "net/FileList.h"

#include "filesystem/BookPackage.h"
#include "filesystem/FileBrowser.h"
#include "net/TaveloDownloader.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace tavelo {
namespace {

bool isTrueish(const QJsonValue& value) {
    return value.isArray() || value.isObject() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

/// "/77/1.0.2/files/page/5.jpg" gives "77/files/page/5.jpg". The service writes one digit in each part of a version.
QString withoutVersion(const QString& localPath) {
    static const QRegularExpression VERSION(R"(/[0-9]\.[0-9]\.[0-9])");
    QString path = localPath.mid(1);
    const QRegularExpressionMatch version = VERSION.match(path);
    return version.hasMatch() ? path.remove(version.capturedStart(), version.capturedLength()) : path;
}

/// Where a listed path lands in its folder, as the folder's own name for it. A ".." can make one name stand for
/// another, such as a file of the book for the marker, so no path with one gets this far.
std::optional<QString> landingOf(const QString& path) {
    if (path.split('/').contains(".."))
        return std::nullopt;
    return QDir::cleanPath(path);
}

Result<FileList> unlessEmpty(FileList files) {
    if (files.isEmpty())
        return Error{"the list names no files"};
    return files;
}

const Error TOO_LONG{"the list names more files than any book has"};

} // namespace

Result<FileList> readPackageList(const QByteArray& reply, const QString& id,
                                 const std::function<bool(const QString&)>& wanted) {
    const QJsonObject list = QJsonDocument::fromJson(reply).object();
    if (isTrueish(list["error"]))
        return Error{"the service refuses the transfer"};

    QStringList versions = list.keys();
    versions.removeIf([&](const QString& version) { return !wanted(version); });
    // Only the parts of the first version count in a comparison, so it is asked both ways.
    std::ranges::stable_sort(versions, [](const QString& a, const QString& b) {
        return TaveloDownloader::compareVersions(a, b) < 0 || TaveloDownloader::compareVersions(b, a) > 0;
    });

    FileList files;
    for (const QString& version : std::as_const(versions)) {
        // A member that is not a version is one of the fields that a service may add.
        if (version.isEmpty() || !version.front().isDigit())
            continue;
        for (const QJsonValue entry : list[version].toArray()) {
            const std::optional<QString> path = landingOf(withoutVersion(entry["local_path"].toString()));
            if (!path)
                return Error{"the list names a path that climbs"};
            if (!path->startsWith(id + '/'))
                return Error{"the list names a file outside the book"};
            const QString inBook = path->mid(id.size() + 1);
            // A marker that came first would call the book complete while its other files are still missing.
            if (BookPackage::isOwnFile(inBook))
                return Error{"the list names a file that the reader writes itself"};
            if (files.size() == MAX_LISTED_FILES)
                return TOO_LONG;
            files.append({QUrl(entry["url"].toString()), inBook});
        }
    }
    return unlessEmpty(std::move(files));
}

Result<FileList> readExplanationList(const QJsonObject& content) {
    static const QString VERSION = "1.0.0";
    const QString separator = '/' + VERSION + '/';

    FileList files;
    for (const QJsonValue entry : content[VERSION].toArray()) {
        const QUrl url(entry["url"].toString());
        const QString path = url.path(QUrl::FullyEncoded);
        const QString name = QUrl::fromPercentEncoding(path.section(separator, -1).toUtf8());
        const std::optional<QString> inData = landingOf(FileBrowser::isSystemDataFile(name) ? name : "files/" + name);
        if (!path.contains(separator) || !files::isPlainName(name) || !inData)
            return Error{"the list holds an address that names no file"};
        if (files.size() == MAX_LISTED_FILES)
            return TOO_LONG;
        files.append({url, *inData});
    }
    return unlessEmpty(std::move(files));
}

} // namespace tavelo
