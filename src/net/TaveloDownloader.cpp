#include "net/TaveloDownloader.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "net/WaitingFolder.h"
#include "platform/display/AssetManager.h"
#include "platform/system/Background.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <compare>

namespace tavelo {
namespace {

/// Where a file of a transfer goes, and the bytes of the file that it replaces, be it one that waits or one in the
/// destination.
struct Target {
    QString file;
    qint64 replaced = 0;
};

Result<Target> targetOf(const QString& folder, const QString& destination, const QString& path) {
    const std::optional<QString> file = files::resolveInside(folder, path);
    const std::optional<QString> installed = files::resolveInside(destination, path);
    if (!file || !installed)
        return Error{path + ": not a path inside its folder"};
    return Target{*file, QFileInfo(QFile::exists(*file) ? *file : *installed).size()};
}

/// Base64 from each three bytes gives four, so pieces of whole triples join up.
constexpr qint64 FORM_PIECE_BYTES = 3 << 16;

/// The form of `encodeForm`, with each file read, encoded and written a piece at a time.
Status writeUploadForm(const QString& formPath, const UploadOptions& options, const QStringList& paths) {
    files::Writer form(formPath, files::Access::OwnerOnly);
    QByteArray separator;
    const auto field = [&](const QByteArray& name, const QByteArray& value = {}) {
        return form.append(std::exchange(separator, "&") + name.toPercentEncoding() + '=' + value.toPercentEncoding());
    };
    Status written = field("book_id", options.book_id.toUtf8());
    for (const auto& [name, value] :
         {std::pair{"title", &options.title}, {"description", &options.description}, {"sharing", &options.sharing}}) {
        if (written)
            written = field(name, value->toUtf8());
    }
    for (qsizetype i = 0; written && i < paths.size(); ++i) {
        QFile file(paths[i]);
        if (!file.open(QIODevice::ReadOnly))
            return Error{paths[i] + ": " + file.errorString()};
        const QByteArray prefix = "file_" + QByteArray::number(i + 1);
        written = field(prefix + "_name", QFileInfo(paths[i]).fileName().toUtf8());
        if (written)
            written = field(prefix + "_binary");
        while (written && !file.atEnd()) {
            QByteArray piece = file.read(FORM_PIECE_BYTES);
            while (piece.size() % 3 != 0 && !file.atEnd() && file.error() == QFile::NoError)
                piece += file.read(3 - piece.size() % 3);
            if (file.error() != QFile::NoError)
                return Error{paths[i] + ": " + file.errorString()};
            written = form.append(piece.toBase64().toPercentEncoding());
        }
    }
    return written ? form.commit() : written;
}

/// Forms on their way out. No user's folder can hold the two dots.
constexpr QLatin1String FORM_PREFIX{"upload..form-"};

QString storageFolder() {
    return Runtime::current().folders().storage;
}

} // namespace

EventType eventFor(HttpReply::Failure failure) {
    switch (failure) {
    case HttpReply::Failure::Security:
        return TaveloEvent::NET_SECURITY_ERROR;
    case HttpReply::Failure::Disk:
        return TaveloEvent::NET_DISK_ERROR;
    case HttpReply::Failure::Io:
        break;
    }
    return TaveloEvent::NET_IO_ERROR;
}

EventType eventFor(const Error& stored) {
    return eventFor(stored.isDeviceFull ? HttpReply::Failure::Disk : HttpReply::Failure::Io);
}

/// Whatever is under way for a transfer, on the network or on the disk, reports to nobody once this has gone.
struct TaveloDownloader::Transfer : HttpRequest {
    Transfer(Kind kind, EventType completion) : kind(kind), completion(completion) {}

    const Kind kind;
    /// What is raised once all files are where they belong.
    const EventType completion;
    QString destination;
    /// Where the files wait, when the destination is to change only once all are there.
    std::optional<WaitingFolder> waiting;
    /// A file of the reader's own that goes in with the others: its name in the folder, and its bytes.
    std::optional<std::pair<QString, QByteArray>> record;
    /// Whether the folder holds only what this transfer brings, so that it goes when the transfer is given up.
    bool ownsFolder = false;
    FileList files;
    qsizetype index = 0;
    qint64 growth = 0;

    /// Where the files are written.
    QString folder() const { return waiting ? waiting->path() : destination; }
    /// From then on it is too late to cancel.
    bool hasAllFiles() const { return index > 0 && index == files.size(); }
};

TaveloDownloader::TaveloDownloader() {
    _disk.setMaxThreadCount(1);
    files::removeUnfinishedWrites(Runtime::current().folders().storage);
    // An update that was killed while its files went in must end before anybody reads the book.
    WaitingFolder::recover(BookPackage::booksFolder(), BookPackage::DESCRIPTION_FILE);
    const QDir storage(storageFolder());
    for (const QString& form : storage.entryList({FORM_PREFIX + '*'}, QDir::Files | QDir::Hidden))
        QFile::remove(storage.filePath(form));
}

TaveloDownloader::~TaveloDownloader() = default;

int TaveloDownloader::compareVersions(const QString& a, const QString& b) {
    const QStringList ours = a.split('.');
    const QStringList theirs = b.split('.');
    for (qsizetype i = 0; i < ours.size(); ++i) {
        if (const auto order = ours[i].toUInt() <=> theirs.value(i).toUInt(); std::is_neq(order))
            return std::is_gt(order) ? 1 : -1;
    }
    return 0;
}

void TaveloDownloader::downloadBook(const QUrl& url, const QString& folder, const QString& id) {
    _booksFolder = folder;
    if (begin(Kind::Download, TaveloEvent::NET_BOOK_COMPLETE, folder, id))
        fetchPackageList(url, id, [](const QString&) { return true; });
}

void TaveloDownloader::updateBookToVersion(const QUrl& url, const QString& folder, const QString& id,
                                           const QString& version, const QString& last_version) {
    _booksFolder = folder;
    if (begin(Kind::Update, TaveloEvent::NET_BOOK_UPDATE_COMPLETE, folder, id)) {
        fetchPackageList(url, id, [=](const QString& listed) {
            return compareVersions(listed, version) > 0 && compareVersions(listed, last_version) <= 0;
        });
    }
}

void TaveloDownloader::cancelBook() {
    if (_transfer && (_transfer->kind == Kind::Download || _transfer->kind == Kind::Update) &&
        !_transfer->hasAllFiles())
        abandon();
}

void TaveloDownloader::removeBook(const QString& folder, const QString& id) {
    if (!folder.isEmpty() && files::isPlainName(id))
        removeFolder(folder + '/' + id);
}

void TaveloDownloader::downloadAndSaveBookCover(const QUrl& url, const QString& id) {
    if (begin(Kind::Cover, TaveloEvent::NET_COVER_DOWNLOADED, _booksFolder, id))
        fetchFiles(FileList{{url, BookPackage::COVER_FILE}});
}

void TaveloDownloader::downloadExplanations(const QJsonObject& options, const QString& id) {
    const QFileInfo data(QDir::cleanPath(FileBrowser::getDataFileDirectory()));
    if (begin(Kind::Explanation, TaveloEvent::NET_GET_EXPLANATIONS_CONTENT_COMPLETE, data.path(), data.fileName())) {
        // In the same move as the marks, lest a kill between leave a reset to rate an explanation that is not there.
        _transfer->record.emplace(FileBrowser::EXPLANATION_ID_FILE, FileBrowser::latestExplanationRecord(id));
        fetchFiles(readExplanationList(options));
    }
}

void TaveloDownloader::cancelExplanations() {
    if (_transfer && _transfer->kind == Kind::Explanation)
        abandon();
}

void TaveloDownloader::uploadExplanations(const QUrl& url, const UploadOptions& options, const QStringList& files) {
    QTemporaryFile name(storageFolder() + '/' + FORM_PREFIX + "XXXXXX");
    if (!QDir().mkpath(storageFolder()) || !name.open()) {
        qCWarning(trace).noquote() << "Cannot upload -" << name.errorString();
        return dispatchEvent(TaveloEvent(TaveloEvent::NET_IO_ERROR));
    }
    // The name is kept for the form, which its writer then puts there whole or not at all.
    name.setAutoRemove(false);
    const QString formPath = name.fileName();
    name.close();

    const auto send = [this, url, formPath](const Status& written) {
        if (!written) {
            qCWarning(trace).noquote() << "Cannot upload -" << written.error().message;
            QFile::remove(formPath);
            return dispatchEvent(TaveloEvent(TaveloEvent::NET_IO_ERROR));
        }
        auto* request = new HttpRequest(this);
        request->postFile(url, formPath, [this, request, formPath](const HttpReply& reply) {
            request->deleteLater();
            QFile::remove(formPath);
            dispatchEvent(TaveloEvent(reply.failure ? eventFor(*reply.failure) : TaveloEvent::NET_UPLOAD_EXPLANATIONS));
        });
    };
    runInBackground(
        this, [formPath, options, files] { return writeUploadForm(formPath, options, files); }, send, _disk);
}

bool TaveloDownloader::begin(Kind kind, EventType completion, const QString& parent, const QString& name) {
    abandon();
    _transfer = std::make_unique<Transfer>(kind, completion);
    if (parent.isEmpty() || !files::isPlainName(name)) {
        fail(Error{name + ": not the name of a folder"});
        return false;
    }

    _transfer->destination = parent + '/' + name;
    if (kind == Kind::Update || kind == Kind::Explanation) {
        _transfer->waiting.emplace(_transfer->destination);
        _transfer->ownsFolder = true;
    } else if (kind == Kind::Download) {
        // Nothing of a package that was cut off or damaged may outlive a new download.
        _transfer->ownsFolder = true;
    }
    if (_transfer->ownsFolder)
        removeFolder(_transfer->folder());
    return true;
}

void TaveloDownloader::fetchPackageList(const QUrl& url, const QString& id,
                                        std::function<bool(const QString&)> wanted) {
    _transfer->get(url, [this, id, wanted = std::move(wanted)](const HttpReply& reply) {
        if (reply.failure)
            return end(eventFor(*reply.failure));
        runInBackground(
            _transfer.get(), [=] { return readPackageList(reply.body, id, wanted); },
            [this](const Result<FileList>& files) { fetchFiles(files); });
    });
}

void TaveloDownloader::fetchFiles(const Result<FileList>& files) {
    if (!files)
        return fail(files.error());
    _transfer->files = *files;
    fetchNextFile();
}

void TaveloDownloader::fetchNextFile() {
    const RemoteFile& file = _transfer->files.at(_transfer->index);
    if (_transfer->kind == Kind::Explanation && FileBrowser::isSystemDataFile(file.path)) {
        // The user's data files are JSON, and are read whole to be checked before they are stored.
        return _transfer->get(file.url, [this, path = file.path](const HttpReply& reply) {
            if (reply.failure)
                return end(eventFor(*reply.failure));
            if (!QJsonDocument::fromJson(reply.body).isArray())
                return fail(Error{path + ": not a JSON list"});
            runInBackground(
                _transfer.get(), std::bind_front(targetOf, _transfer->folder(), _transfer->destination, path),
                [this, bytes = reply.body](const Result<Target>& target) {
                    if (!target)
                        return fail(target.error());
                    runInBackground(
                        _transfer.get(), [file = target->file, bytes] { return files::write(file, bytes); },
                        [this, growth = bytes.size() - target->replaced](const Status& written) {
                            written ? onFileStored(growth) : fail(written.error(), eventFor(written.error()));
                        },
                        _disk);
                },
                _disk);
        });
    }

    runInBackground(
        _transfer.get(), std::bind_front(targetOf, _transfer->folder(), _transfer->destination, file.path),
        [this, url = file.url](const Result<Target>& target) {
            if (!target)
                return fail(target.error());
            BodyFile body{.path = target->file, .disk = &_disk};
            if (_transfer->kind == Kind::Cover) {
                body.change = [](QByteArray& piece, qint64 offset) { Encrypt::encodePiece(piece, offset); };
                // No more than the shelf would ever read of it.
                body.maxBytes = MAX_IMAGE_BYTES;
            }
            _transfer->get(url, std::move(body), [this, replaced = target->replaced](const HttpReply& reply) {
                if (reply.failure)
                    return end(eventFor(*reply.failure));
                onFileStored(reply.size - replaced);
            });
        },
        _disk);
}

void TaveloDownloader::onFileStored(qint64 growth) {
    _transfer->growth += growth;
    ++_transfer->index;

    if (!_transfer->hasAllFiles()) {
        const ProgressPayload progress{double(_transfer->index) / double(_transfer->files.size()), _transfer->growth};
        // The event comes last, because a listener may cancel.
        fetchNextFile();
        dispatchEvent(TaveloEvent(TaveloEvent::NET_BOOK_PROGRESS, progress));
    } else if (_transfer->waiting) {
        // A book's version is in its description. Moved last, that never speaks for files that are not there yet.
        runInBackground(
            _transfer.get(),
            [waiting = *_transfer->waiting, record = _transfer->record, destination = _transfer->destination] {
                if (record) {
                    if (Status kept = FileBrowser::keepAsideUnreadExplanationRecord(destination); !kept)
                        return kept;
                    if (Status written = files::write(waiting.path() + '/' + record->first, record->second); !written)
                        return written;
                }
                return waiting.moveIn(BookPackage::DESCRIPTION_FILE);
            },
            [this](const Status& moved) {
                moved ? end(_transfer->completion) : fail(moved.error(), eventFor(moved.error()));
            },
            _disk);
    } else {
        end(_transfer->completion);
    }
}

void TaveloDownloader::end(EventType outcome) {
    // A download that failed would otherwise hold its space on a disk that may well be full, with nothing to show for
    // it: the book is not marked complete, and deleting a book only unmarks it.
    if (_transfer->waiting)
        removeFolder(_transfer->waiting->path());
    else if (outcome != _transfer->completion && _transfer->ownsFolder)
        removeFolder(_transfer->destination);
    // It comes after the book, while the user goes on: its failure must not pass for that of whatever runs meanwhile.
    if (_transfer->kind == Kind::Cover && outcome != _transfer->completion) {
        qCDebug(trace) << "A book's cover could not be fetched";
        outcome = TaveloEvent::NET_COVER_FAILED;
    }
    _transfer.reset();
    dispatchEvent(TaveloEvent(outcome));
}

void TaveloDownloader::fail(const Error& error, EventType outcome) {
    qCWarning(trace).noquote() << "A transfer has failed -" << error.message;
    // Callers start to listen after they have started a transfer, so even an immediate failure comes later.
    QMetaObject::invokeMethod(
        _transfer.get(), [this, outcome] { end(outcome); }, Qt::QueuedConnection);
}

void TaveloDownloader::abandon() {
    const std::unique_ptr<Transfer> transfer = std::move(_transfer);
    if (transfer && transfer->ownsFolder && !transfer->destination.isEmpty())
        removeFolder(transfer->folder());
}

void TaveloDownloader::removeFolder(const QString& folder) {
    _disk.start([folder] { QDir(folder).removeRecursively(); });
}

} // namespace tavelo
