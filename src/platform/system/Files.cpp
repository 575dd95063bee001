#include "platform/system/Files.h"

#include "platform/system/Trace.h"

#include <QDirIterator>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavelo::files {
namespace {

/// Leaves room in a 255-byte name for the suffix of the temporary file.
constexpr qsizetype MAX_NAME_BYTES = 240;

/// Joins a file's name to the random part of its temporary file's name. Its two dots keep it out of every plain name.
constexpr QLatin1String UNFINISHED_INFIX{"..tmp-"};
constexpr int RANDOM_LETTERS = 6;
/// Another writer of the same file may have taken a name; a few tries find a free one.
constexpr int NAME_TRIES = 16;

/// Ends the name of a folder whose files are all there and on their way in: from then on the move is finished, be it
/// by the next start. A plain name cannot hold the two dots, so no book's or user's folder ends so.
constexpr QLatin1String MOVING_SUFFIX{"..moving"};

Error failure(const QString& path, const QString& reason) {
    return {path + ": " + reason};
}

bool meansDeviceFull(int code) {
    return code == ENOSPC || code == EDQUOT;
}

/// Of the call that has just failed and set `errno`.
Error systemFailure(const QString& path) {
    const int code = errno;
    return {path + ": " + qt_error_string(code), meansDeviceFull(code)};
}

/// Qt's `mkpath` leaves the `errno` of the `mkdir` that failed.
Error folderFailure(const QString& folder) {
    const int code = errno;
    return {folder + ": the folder cannot be made", meansDeviceFull(code)};
}

bool isUnfinishedWrite(const QString& name) {
    static const QRegularExpression PATTERN(
        QString("^.+%1[0-9A-Za-z]{%2}$").arg(QRegularExpression::escape(UNFINISHED_INFIX)).arg(RANDOM_LETTERS));
    return PATTERN.match(name).hasMatch();
}

QString unfinishedName(const QString& path) {
    static constexpr char LETTERS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The file's own name may already be as long as a name can be; its temporary file then takes only its start.
    constexpr qsizetype MOST_NAME_BYTES = 255 - UNFINISHED_INFIX.size() - RANDOM_LETTERS;
    const QFileInfo file(path);
    QString start = file.fileName();
    while (start.toUtf8().size() > MOST_NAME_BYTES)
        start.chop(start.size() > 1 && start.back().isLowSurrogate() ? 2 : 1);
    QString name = file.dir().filePath(start) + UNFINISHED_INFIX;
    for (int i = 0; i < RANDOM_LETTERS; ++i)
        name += QLatin1Char(LETTERS[QRandomGenerator::system()->bounded(int(sizeof LETTERS) - 1)]);
    return name;
}

Status writeAll(int descriptor, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const int code = errno;
            return Error{qt_error_string(code), meansDeviceFull(code)};
        }
        if (written == 0)
            return Error{"nothing more can be written"};
        done += written;
    }
    return {};
}

/// A file that replaces another keeps its permissions, unless it is for the owner alone.
std::optional<mode_t> keptMode(const QString& path, Access access) {
    struct stat old {};
    if (access == Access::OwnerOnly)
        return S_IRUSR | S_IWUSR;
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        return old.st_mode & 07777;
    return std::nullopt;
}

/// A rename is safe from a power cut only once its folder is on the disk too.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

Status moveFiles(const QStringList& paths, const QString& from, const QString& to) {
    QSet<QString> folders;
    for (const QString& path : paths) {
        const QString target = to + '/' + path;
        const QString folder = QFileInfo(target).path();
        if (!QDir().mkpath(folder))
            return folderFailure(folder);
        // Unlike Qt's, this rename replaces a file in one step.
        if (::rename(QFile::encodeName(from + '/' + path), QFile::encodeName(target)) != 0)
            return systemFailure(target);
        folders.insert(folder);
    }
    std::ranges::for_each(folders, syncFolder);
    return {};
}

Status moveRemaining(const QString& from, const QString& to, const QString& last) {
    QStringList others;
    for (QDirIterator entries(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();)
        others.append(QDir(from).relativeFilePath(entries.next()));
    const bool hasLast = others.removeOne(last);
    Status moved = moveFiles(others, from, to);
    if (moved && hasLast)
        moved = moveFiles({last}, from, to);
    if (moved && !QDir(from).removeRecursively())
        return failure(from, "the folder cannot be removed");
    return moved;
}

} // namespace

Result<QByteArray> read(const QString& path, qint64 maxSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, file.errorString());
    if (file.size() > maxSize)
        return failure(path, "the file is too large");
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return failure(path, file.errorString());
    return bytes;
}

Status write(const QString& path, const QByteArray& bytes, Access access) {
    Writer writer(path, access);
    if (Status written = writer.append(bytes); !written)
        return written;
    return writer.commit();
}

Writer::~Writer() {
    discard();
}

Status Writer::append(QByteArrayView bytes) {
    if (!_failure && _descriptor < 0) {
        if (Status opened = open(); !opened)
            return abandon(opened.error());
    }
    if (_failure)
        return *_failure;
    if (Status written = writeAll(_descriptor, bytes); !written)
        return abandon({_path + ": " + written.error().message, written.error().isDeviceFull});
    return {};
}

Status Writer::commit() {
    if (Status opened = append({}); !opened)
        return opened;
    if (::fdatasync(_descriptor) != 0)
        return abandon(systemFailure(_path));
    const int descriptor = std::exchange(_descriptor, -1);
    if (::close(descriptor) != 0 ||
        ::rename(QFile::encodeName(_temporary).constData(), QFile::encodeName(_path).constData()) != 0) {
        const Error closed = systemFailure(_path);
        ::unlink(QFile::encodeName(_temporary).constData());
        return *(_failure = closed);
    }
    syncFolder(QFileInfo(_path).absolutePath());
    return {};
}

Status Writer::open() {
    const QFileInfo info(_path);
    if (isUnfinishedWrite(info.fileName()))
        return failure(_path, "the name is one of a temporary file");
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return folderFailure(folder);

    const std::optional<mode_t> mode = keptMode(_path, _access);
    for (int attempt = 0; attempt < NAME_TRIES && _descriptor < 0; ++attempt) {
        _temporary = unfinishedName(_path);
        // Until the permissions are set, nobody else may read what is written.
        _descriptor = ::open(QFile::encodeName(_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             mode ? S_IRUSR | S_IWUSR : 0666);
        if (_descriptor < 0 && errno != EEXIST)
            break;
    }
    if (_descriptor < 0)
        return systemFailure(_path);
    if (mode && ::fchmod(_descriptor, *mode) != 0)
        return systemFailure(_path);
    return {};
}

void Writer::discard() {
    if (_descriptor >= 0) {
        ::close(std::exchange(_descriptor, -1));
        ::unlink(QFile::encodeName(_temporary).constData());
    }
}

Status Writer::abandon(const Error& failure) {
    discard();
    _failure = failure;
    return failure;
    return {};
}

Status keepAside(const QString& path) {
    QString copy;
    for (int number = 1; copy.isEmpty() || QFileInfo::exists(copy); ++number)
        copy = path + ".damaged-" + QString::number(number);
    if (!QDir().rename(path, copy))
        return failure(path, "the file is damaged and cannot be moved aside");
    syncFolder(QFileInfo(path).absolutePath());
    qCWarning(trace).noquote() << "A damaged file is now" << copy;
    return {};
}

void removeUnfinishedWrites(const QString& folder) {
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        if (isUnfinishedWrite(entry.fileName()) && !QFile::remove(entry.filePath()))
            qCWarning(trace).noquote() << "What a killed write left cannot be removed -" << entry.filePath();
    }
}

Status moveAll(const QString& from, const QString& to, const QString& last) {
    if (!QFileInfo(from).isDir())
        return {};
    qCDebug(trace).noquote() << "Moving" << from << "into" << to;
    const QString moving = to + MOVING_SUFFIX;
    // What is there was all fetched before this, so it goes in first, and the newer files then replace it.
    if (QFileInfo::exists(moving)) {
        if (Status finished = moveRemaining(moving, to, last); !finished)
            return finished;
    }
    if (::rename(QFile::encodeName(from), QFile::encodeName(moving)) != 0)
        return systemFailure(moving);
    syncFolder(QFileInfo(moving).absolutePath());
    return moveRemaining(moving, to, last);
}

void finishMoves(const QString& folder, const QString& last) {
    const QDir parent(folder);
    for (const QString& name : parent.entryList({QString("*") + MOVING_SUFFIX}, QDir::Dirs | QDir::Hidden)) {
        const QString to = parent.filePath(name.chopped(MOVING_SUFFIX.size()));
        if (const Status finished = moveRemaining(parent.filePath(name), to, last); !finished)
            qCWarning(trace).noquote() << "A move that was cut short cannot be finished -" << finished.error().message;
    }
}

bool isPlainName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && !name.contains("..") && name.toUtf8().size() <= MAX_NAME_BYTES &&
           std::ranges::none_of(name, isForbidden);
}

std::optional<QString> resolveInside(const QString& folder, const QString& relativePath) {
    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(root + '/' + relativePath);
    if (relativePath.startsWith('/') || relativePath.contains(QChar::Null) || !path.startsWith(root + '/'))
        return std::nullopt;
    for (QFileInfo step(path); step.filePath().size() > root.size(); step.setFile(step.path())) {
        if (step.isSymLink())
            return std::nullopt;
    }
    return path;
}

bool isProgram(const QString& path) {
    // What a desktop may have a handler for that runs it, whether or not this one's MIME database knows the type.
    static const QStringList SUFFIXES =
        QString("apk appimage application awk bash bat bin cmd com command cpl csh deb desktop dll exe fish flatpak "
                "flatpakref flatpakrepo hta jar jnlp js jse kdelnk ksh lnk lua msi php pif pl ps1 py pyc pyw pyz rb "
                "reg rpm run scr sh snap so tcl url vbe vbs wsf zsh")
            .split(' ');
    static const QStringList TYPES = {"application/x-executable",  "application/x-pie-executable",
                                      "application/x-sharedlib",   "application/x-ms-dos-executable",
                                      "application/x-shellscript", "application/x-desktop",
                                      "application/x-java-archive"};

    const QFileInfo info(path);
    if (info.isExecutable() || SUFFIXES.contains(info.suffix().trimmed(), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.peek(2) == "#!")
        return true;
    const QMimeDatabase database;
    for (const QMimeType& type : {database.mimeTypeForFile(info), database.mimeTypeForData(&file)}) {
        if (std::ranges::any_of(TYPES, [&](const QString& name) { return type.inherits(name); }))
            return true;
    }
    return false;
}

} // namespace tavelo::files
