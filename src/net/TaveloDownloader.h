// The transfer worker of the service client: it downloads and updates book packages, fetches covers and shared
// explanations, and sends the upload form. Every outcome is an event on it.
//
// It runs one transfer at a time, and a new one replaces the old. Only an upload runs beside the others, to its end.
// All work on the disk is done in the background, in the order in which it was asked for. Files go to the disk as they
// arrive, and only the replies that are read as JSON are held in memory.
#pragma once

#include "events/TaveloEvent.h"
#include "net/FileList.h"
#include "platform/display/EventDispatcher.h"
#include "platform/system/Http.h"

#include <QThreadPool>

namespace tavelo {

/// What is said of an explanation that is uploaded.
struct UploadOptions {
    QString book_id;
    QString title;
    QString description;
    QString sharing; ///< A `SharingType`.
};

/// "netIoError", "netSecurityError" or, where the device had no room for what came, "netDiskError".
EventType eventFor(HttpReply::Failure failure);
/// For what could not be stored: "netDiskError" only where the device is full; whatever else stands in the way comes
/// from the names that the service gave, and is "netIoError".
EventType eventFor(const Error& stored);

class TaveloDownloader : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    TaveloDownloader();
    ~TaveloDownloader() override;

    /// 1 where `a` is newer, -1 where it is older. Only as many parts count as `a` has, so "1.0" equals "1.0.5".
    static int compareVersions(const QString& a, const QString& b);

    /// Fetches the list at `url`, and then its files into the sub-folder `id` of `folder`, which is emptied first.
    void downloadBook(const QUrl& url, const QString& folder, const QString& id);
    /// Fetches the versions after `version`, up to `last_version`. The book changes only once all their files are here.
    void updateBookToVersion(const QUrl& url, const QString& folder, const QString& id, const QString& version,
                             const QString& last_version);
    /// Ends a running download, whose folder goes with it, or a running update. No event follows.
    void cancelBook();
    /// Removes the sub-folder `id` of `folder`, after the work on the disk that was asked for before: for a package
    /// that came whole, but could not be marked complete.
    void removeBook(const QString& folder, const QString& id);

    /// Stores the picture, scrambled, in the folder of book `id` beside the package that was fetched last. It ends in
    /// "netCoverDownloaded" or "netCoverFailed", and never in a failure of the connection.
    void downloadAndSaveBookCover(const QUrl& url, const QString& id);

    /// Fetches the files that a content reply lists into the open book's data folder, all of them or none, and with
    /// them the record that explanation `id` is the one downloaded last.
    void downloadExplanations(const QJsonObject& options, const QString& id);
    /// Ends a running `downloadExplanations`. No event follows.
    void cancelExplanations();

    /// The form is put together in a temporary file, piece by piece, and sent from there.
    void uploadExplanations(const QUrl& url, const UploadOptions& options, const QStringList& files);

private:
    enum class Kind { Download, Update, Cover, Explanation };
    struct Transfer;

    /// Gives false where `name` cannot be a sub-folder of `parent`; the failure is then on its way.
    bool begin(Kind kind, EventType completion, const QString& parent, const QString& name);
    void fetchPackageList(const QUrl& url, const QString& id, std::function<bool(const QString&)> wanted);
    void fetchFiles(const Result<FileList>& files);
    void fetchNextFile();
    /// `growth` is what the file added to the disk's use.
    void onFileStored(qint64 growth);

    void end(EventType outcome);
    /// A failure of the service's or of the disk's, and not one of the network itself.
    void fail(const Error& error, EventType outcome = TaveloEvent::NET_IO_ERROR);
    /// Drops the running transfer and all that it has written.
    void abandon();
    void removeFolder(const QString& folder);

    QString _booksFolder;
    QThreadPool _disk;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace tavelo
