#include "filesystem/FileBrowser.h"

#include "filesystem/Encrypt.h"
#include "platform/system/Runtime.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tavelo {
namespace {

constexpr auto EXPLANATION_ID_KEY = "explanationID";

enum class Copy { Plain, Scrambled };

QString userFilesFolder() {
    return FileBrowser::getDataFileDirectory() + "files/";
}

QString explanationIdFile() {
    return FileBrowser::getDataFileDirectory() + FileBrowser::EXPLANATION_ID_FILE;
}

/// Whether the file is one that the id is read from whole, as it is written.
bool holdsAnIdAlone(const QString& path) {
    const Result<QByteArray> bytes = files::read(path);
    const QJsonObject members = bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
    return members.size() == 1 && (members[EXPLANATION_ID_KEY].isString() || members[EXPLANATION_ID_KEY].isDouble());
}

/// The name for the `attempt`th try at storing a file: "photo.jpg", "photo (2).jpg" and so on. It is always plain,
/// since only such names are opened and shared.
QString copyName(const QString& original, int attempt) {
    QString name = original;
    name.replace(QRegularExpression(R"([\\\p{Cc}])"), "_").replace(QRegularExpression(R"(\.{2,})"), ".");

    constexpr qsizetype MAX_SUFFIX_LENGTH = 16;
    const qsizetype dot = name.lastIndexOf('.');
    const bool hasSuffix = dot > 0 && name.size() - dot <= MAX_SUFFIX_LENGTH;
    QString stem = hasSuffix ? name.left(dot) : name;
    const QString ending = (attempt > 1 ? QString(" (%1)").arg(attempt) : QString()) + name.mid(stem.size());
    while (!stem.isEmpty() && !files::isPlainName(stem + ending))
        stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
    return stem.isEmpty() ? "file" + ending : stem + ending;
}

bool holds(const QString& path, const QByteArray& bytes) {
    const Result<QByteArray> stored = files::read(path, bytes.size());
    return stored && *stored == bytes;
}

Result<PickedFile> storeCopy(const QString& path, const QString& folder, Copy copy) {
    const Result<QByteArray> bytes = copy == Copy::Plain ? files::read(path) : Encrypt::readEncryptedFile(path);
    if (!bytes)
        return bytes.error();

    // Explanations travel as a flat list of files, so one under these names would replace a data file of all who get
    // it.
    const QStringList dataFiles{FileBrowser::DRAWINGS_FILE, FileBrowser::BOOKMARKS_FILE, FileBrowser::ANNOTATIONS_FILE};
    for (int attempt = 1;; ++attempt) {
        const PickedFile picked{path, copyName(QFileInfo(path).fileName(), attempt)};
        const std::optional<QString> target = files::resolveInside(folder, picked.name);
        if (!target || dataFiles.contains(picked.name))
            continue;
        if (holds(*target, *bytes))
            return picked;
        if (QFileInfo::exists(*target))
            continue;
        if (const Status written = files::write(*target, *bytes); !written)
            return written.error();
        return picked;
    }
}

void browse(const QList<FileFilter>& filters, Copy copy, QObject* owner, FileBrowser::Callback callback,
            FileBrowser::Check check) {
    const Runtime& runtime = Runtime::current();
    const FileRequest request{"Select a file please", runtime.folders().documents, filters};
    runtime.desktop().chooseFile(request, [=, owner = QPointer(owner), folder = userFilesFolder(),
                                           callback = std::move(callback),
                                           check = std::move(check)](const std::optional<QString>& path) {
        if (!owner)
            return;
        if (!path)
            callback(std::nullopt);
        else if (const Status accepted = check ? check(*path) : Status(); !accepted)
            callback(accepted.error());
        else
            callback(storeCopy(*path, folder, copy));
    });
}

} // namespace

QString FileBrowser::userFolderName(const QString& userName) {
    if (files::isPlainName(userName) && userName != "books" && userName != "tmp.flv")
        return userName;
    // The two dots make it a name that is not plain, so no user can take it by typing it.
    return "user.." + QCryptographicHash::hash(userName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

void FileBrowser::browseForFile(const QList<FileFilter>& fileFilter, QObject* owner, Callback callback, Check check) {
    browse(fileFilter, Copy::Plain, owner, std::move(callback), std::move(check));
}

void FileBrowser::browseForFileEncrypted(const QList<FileFilter>& fileFilter, QObject* owner, Callback callback,
                                         Check check) {
    browse(fileFilter, Copy::Scrambled, owner, std::move(callback), std::move(check));
}

Status FileBrowser::openFile(const QString& name) {
    const std::optional<QString> file = files::isPlainName(name) ? getDataFile(name) : std::nullopt;
    if (!file)
        return Error{name + ": not a plain file name"};
    return Runtime::current().desktop().openFile(*file);
}

std::optional<QString> FileBrowser::getDataFile(const QString& name) {
    return files::resolveInside(userFilesFolder(), name);
}

std::optional<QString> FileBrowser::getSystemDataFile(const QString& name) {
    return files::resolveInside(getDataFileDirectory(), name);
}

QString FileBrowser::getDataFileDirectory() {
    return Runtime::current().folders().storage + '/' + dataPath + "data/";
}

QByteArray FileBrowser::latestExplanationRecord(const QString& id) {
    return QJsonDocument(QJsonObject{{EXPLANATION_ID_KEY, id}}).toJson(QJsonDocument::Compact);
}

Status FileBrowser::keepAsideUnreadExplanationRecord(const QString& dataFolder) {
    // The id that it holds is meant to go, but anything else would go unread.
    const QString record = dataFolder + '/' + EXPLANATION_ID_FILE;
    if (QFileInfo::exists(record) && !holdsAnIdAlone(record))
        return files::keepAside(record);
    return {};
}

QString FileBrowser::readLatestExplanationID() {
    const Result<QByteArray> json = files::read(explanationIdFile());
    const QString id = json ? QJsonDocument::fromJson(*json)[EXPLANATION_ID_KEY].toVariant().toString() : QString();
    return id.isEmpty() ? "0" : id;
}

} // namespace tavelo
