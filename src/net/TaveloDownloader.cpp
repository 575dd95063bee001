#include "net/TaveloDownloader.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "platform/system/Background.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"

#include <QDir>
#include <QJsonDocument>

#include <compare>

namespace tavelo {
namespace {

/// Ends the name of the folder in which files wait to be moved in. No book's id can hold the two dots.
constexpr QLatin1String WAITING_SUFFIX{"..new"};

/// Gives the bytes by which `destination` has grown, or will have once the file is moved in.
Result<qint64> storeFile(const QString& folder, const QString& destination, const QString& path,
                         const QByteArray& bytes) {
    const std::optional<QString> file = files::resolveInside(folder, path);
    const std::optional<QString> installed = files::resolveInside(destination, path);
    if (!file || !installed)
        return Error{path + ": not a path inside its folder"};
    const qint64 replaced = QFileInfo(QFile::exists(*file) ? *file : *installed).size();
    if (const Status written = files::write(*file, bytes); !written)
        return written.error();
    return bytes.size() - replaced;
}

Result<QByteArray> uploadForm(const UploadOptions& options, const QStringList& paths) {
    FormFields fields{
        {"book_id", options.book_id.toUtf8()},
        {"title", options.title.toUtf8()},
        {"description", options.description.toUtf8()},
        {"sharing", options.sharing.toUtf8()},
    };
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Result<QByteArray> bytes = files::read(paths[i]);
        if (!bytes)
            return bytes.error();
        const QByteArray prefix = "file_" + QByteArray::number(i + 1);
        fields.append({prefix + "_name", QFileInfo(paths[i]).fileName().toUtf8()});
        fields.append({prefix + "_binary", bytes->toBase64()});
    }
    return encodeForm(fields);
}

} // namespace

EventType eventFor(HttpReply::Failure failure) {
    return failure == HttpReply::Failure::Security ? TaveloEvent::NET_SECURITY_ERROR : TaveloEvent::NET_IO_ERROR;
}

/// Whatever is under way for a transfer, on the network or on the disk, reports to nobody once this has gone.
struct TaveloDownloader::Transfer : HttpRequest {
    Kind kind = Kind::Download;
    QString destination;
    QString folder; ///< Where the files are written: the destination, or a folder in which they wait.
    FileList files;
    qsizetype index = 0;
    qint64 growth = 0;

    /// From then on it is too late to cancel.
    bool hasAllFiles() const { return index > 0 && index == files.size(); }

    EventType completion() const {
        constexpr EventType BY_KIND[] = {TaveloEvent::NET_BOOK_COMPLETE, TaveloEvent::NET_BOOK_UPDATE_COMPLETE,
                                         TaveloEvent::NET_COVER_DOWNLOADED,
                                         TaveloEvent::NET_GET_EXPLANATIONS_CONTENT_COMPLETE};
        return BY_KIND[int(kind)];
    }
};

TaveloDownloader::TaveloDownloader() {
    _disk.setMaxThreadCount(1);
    files::removeUnfinishedWrites(Runtime::current().folders().storage);
    // An update that was killed while its files went in must end before anybody reads the book.
    files::finishMoves(BookPackage::booksFolder(), BookPackage::DESCRIPTION_FILE);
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
    if (begin(Kind::Download, folder, id))
        fetchPackageList(url, id, [](const QString&) { return true; });
}

void TaveloDownloader::updateBookToVersion(const QUrl& url, const QString& folder, const QString& id,
                                           const QString& version, const QString& last_version) {
    _booksFolder = folder;
    if (begin(Kind::Update, folder, id)) {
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

void TaveloDownloader::downloadAndSaveBookCover(const QUrl& url, const QString& id) {
    if (begin(Kind::Cover, _booksFolder, id))
        fetchFiles(FileList{{url, BookPackage::COVER_FILE}});
}

void TaveloDownloader::downloadExplanations(const QJsonObject& options) {
    const QFileInfo data(QDir::cleanPath(FileBrowser::getDataFileDirectory()));
    if (begin(Kind::Explanation, data.path(), data.fileName()))
        fetchFiles(readExplanationList(options));
}

void TaveloDownloader::cancelExplanations() {
    if (_transfer && _transfer->kind == Kind::Explanation)
        abandon();
}

void TaveloDownloader::uploadExplanations(const QUrl& url, const UploadOptions& options, const QStringList& files) {
    const auto send = [this, url](const Result<QByteArray>& form) {
        if (!form) {
            qCWarning(trace).noquote() << "Cannot upload -" << form.error().message;
            return dispatchEvent(TaveloEvent(TaveloEvent::NET_IO_ERROR));
        }
        auto* request = new HttpRequest(this);
        request->post(url, *form, [this, request](const HttpReply& reply) {
            request->deleteLater();
            dispatchEvent(TaveloEvent(reply.failure ? eventFor(*reply.failure) : TaveloEvent::NET_UPLOAD_EXPLANATIONS));
        });
    };
    runInBackground(
        this, [options, files] { return uploadForm(options, files); }, send, _disk);
}

bool TaveloDownloader::begin(Kind kind, const QString& parent, const QString& name) {
    abandon();
    _transfer = std::make_unique<Transfer>();
    _transfer->kind = kind;
    if (parent.isEmpty() || !files::isPlainName(name)) {
        fail(Error{name + ": not the name of a folder"});
        return false;
    }

    _transfer->folder = _transfer->destination = parent + '/' + name;
    if (kind == Kind::Update || kind == Kind::Explanation) {
        _transfer->folder += WAITING_SUFFIX;
        // A run that was killed may have left files there.
        removeFolder(_transfer->folder);
    }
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
    _transfer->get(file.url, [this, path = file.path](const HttpReply& reply) {
        if (reply.failure)
            return end(eventFor(*reply.failure));
        const Kind kind = _transfer->kind;
        if (kind == Kind::Explanation && FileBrowser::isSystemDataFile(path) &&
            !QJsonDocument::fromJson(reply.body).isArray())
            return fail(Error{path + ": not a JSON list"});

        const QByteArray bytes = kind == Kind::Cover ? Encrypt::encodeByteArray(reply.body) : reply.body;
        runInBackground(_transfer.get(),
                        std::bind_front(storeFile, _transfer->folder, _transfer->destination, path, bytes),
                        std::bind_front(&TaveloDownloader::onFileStored, this), _disk);
    });
}

void TaveloDownloader::onFileStored(const Result<qint64>& growth) {
    if (!growth)
        return fail(growth.error());
    _transfer->growth += *growth;
    ++_transfer->index;

    if (!_transfer->hasAllFiles()) {
        const ProgressPayload progress{double(_transfer->index) / double(_transfer->files.size()), _transfer->growth};
        // The event comes last, because a listener may cancel.
        fetchNextFile();
        dispatchEvent(TaveloEvent(TaveloEvent::NET_BOOK_PROGRESS, progress));
    } else if (_transfer->folder != _transfer->destination) {
        moveFilesIn();
    } else {
        end(_transfer->completion());
    }
}

void TaveloDownloader::moveFilesIn() {
    // A book's version is in its description. Moved last, that never speaks for files that are not there yet.
    runInBackground(
        _transfer.get(),
        [from = _transfer->folder, to = _transfer->destination] {
            return files::moveAll(from, to, BookPackage::DESCRIPTION_FILE);
        },
        [this](const Status& moved) { moved ? end(_transfer->completion()) : fail(moved.error()); }, _disk);
}

void TaveloDownloader::end(EventType outcome) {
    if (_transfer->folder != _transfer->destination)
        removeFolder(_transfer->folder);
    _transfer.reset();
    dispatchEvent(TaveloEvent(outcome));
}

void TaveloDownloader::fail(const Error& error) {
    qCWarning(trace).noquote() << "A transfer has failed -" << error.message;
    // Callers start to listen after they have started a transfer, so even an immediate failure comes later.
    QMetaObject::invokeMethod(
        _transfer.get(), [this] { end(TaveloEvent::NET_IO_ERROR); }, Qt::QueuedConnection);
}

void TaveloDownloader::abandon() {
    const std::unique_ptr<Transfer> transfer = std::move(_transfer);
    if (transfer && transfer->kind != Kind::Cover && !transfer->folder.isEmpty())
        removeFolder(transfer->folder);
}

void TaveloDownloader::removeFolder(const QString& folder) {
    _disk.start([folder] { QDir(folder).removeRecursively(); });
}

} // namespace tavelo
