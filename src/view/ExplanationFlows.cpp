#include "view/ExplanationFlows.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "net/Book.h"
#include "net/FileList.h"
#include "net/TaveloConnection.h"
#include "platform/kit/PopUpManager.h"
#include "platform/system/Files.h"
#include "platform/system/Trace.h"
#include "popups/book/explanations/ExplanationsDownloadPopup.h"
#include "popups/book/explanations/ExplanationsRatingPopup.h"
#include "popups/book/explanations/ExplanationsUploadPopup.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/book/PageRenderer.h"
#include "view/panels/BottomPanel.h"
#include "view/panels/library/LibraryPanel.h"
#include "view/panels/other/SynchronizePanel.h"

#include <QFileInfo>
#include <QJsonArray>

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr QSizeF DOWNLOAD_POPUP_SIZE = QSizeF(680, 1120) * SCALE;
constexpr QSizeF UPLOAD_POPUP_SIZE = QSizeF(1120, 1020) * SCALE;
constexpr QSizeF RATING_POPUP_SIZE = QSizeF(1120, 600) * SCALE;

void show(Control* popup, QSizeF size, const PopUpManager::OverlayFactory& overlay) {
    PopUpManager::addPopUp(popup, overlay);
    popup->setSize(size.width(), size.height());
}

ExplanationItem rowOf(const QJsonValue& entry) {
    return {
        .title = textOf(entry["title"]),
        .author = textOf(entry["professor"]),
        .school = textOf(entry["school"]),
        .description = textOf(entry["description"]),
        .id = textOf(entry["id"]),
    };
}

/// The names of the user's files that the marks refer to, by the text that refers to each: for a sound, a video and
/// the photos "|" and the name, for a document the name alone.
QList<std::pair<QString, QString>> namedFiles() {
    QList<std::pair<QString, QString>> named;
    const auto addReference = [&](const QJsonValue& value) {
        const QString reference = value.toString();
        // Any other reference is to a file of the book's package, which the others have already.
        named.append({reference, reference.startsWith('|') ? reference.mid(1) : QString()});
    };
    for (const PageAnnotation& page : Global::userAnnotations) {
        for (const AnnotationItemPtr& mark : page.items) {
            switch (mark->type) {
            case Annotation::TYPE_AUDIO:
                addReference(mark->actions["audioURL"]);
                break;
            case Annotation::TYPE_VIDEO:
                addReference(mark->actions["resourceContent"]);
                break;
            case Annotation::TYPE_FILE:
                named.append({mark->actions["name"].toString(), mark->actions["name"].toString()});
                break;
            case Annotation::TYPE_PHOTO:
                for (const QJsonValue photo : mark->actions["photos"].toArray())
                    addReference(photo["url"]);
                break;
            default:
                break;
            }
        }
    }
    return named;
}

/// What an upload sends: the files of the user's marks, then the data files. Marks come with others' explanations too,
/// so only a plain name counts, and only a file that is there.
QStringList uploadFiles(bool includeMarks) {
    QStringList paths;
    for (const auto& [reference, name] : namedFiles()) {
        const std::optional<QString> path = files::isPlainName(name) ? FileBrowser::getDataFile(name) : std::nullopt;
        if (path && QFileInfo(*path).isFile())
            paths.append(*path);
        else
            qCWarning(trace).noquote() << "The upload leaves out" << reference << "- no such file of the user's";
    }
    QStringList dataFiles{FileBrowser::ANNOTATIONS_FILE};
    if (includeMarks)
        dataFiles << FileBrowser::DRAWINGS_FILE << FileBrowser::BOOKMARKS_FILE;
    for (const QString& name : std::as_const(dataFiles))
        paths.append(FileBrowser::getSystemDataFile(name).value());
    return paths;
}

} // namespace

ExplanationFlows::ExplanationFlows(DisplayObject& screen, SynchronizePanel& panel, PageRenderer& pages,
                                   LibraryPanel& library, BottomPanel& bottomBar)
    : _screen(screen), _pages(pages), _library(library), _bottomBar(bottomBar),
      _downloadPopup(screen.make<ExplanationsDownloadPopup>()), _uploadPopup(screen.make<ExplanationsUploadPopup>()),
      _ratingPopup(screen.make<ExplanationsRatingPopup>()),
      _progressPopup(screen.make<BookDownloadUpdateProgressPopup>()) {
    panel.addEventListener(TaveloEvent::SYNCHRONIZE_DOWNLOAD, this, &ExplanationFlows::onSynchronizeDownload);
    panel.addEventListener(TaveloEvent::SYNCHRONIZE_UPLOAD, this, &ExplanationFlows::onSynchronizeUpload);
    panel.addEventListener(TaveloEvent::SYNCHRONIZE_DEFAULT, this, &ExplanationFlows::onSynchronizeDefault);

    // Each popup answers only while it is shown, so the flows can hear them all the time.
    _downloadPopup->addEventListener(TaveloEvent::DOWNLOAD, this, &ExplanationFlows::onExplanationDownload);
    _progressPopup->addEventListener(TaveloEvent::CANCEL, this, &ExplanationFlows::onDownloadClose);
    _uploadPopup->addEventListener(TaveloEvent::SAVE, this, &ExplanationFlows::onUploadExplanations);
    _ratingPopup->addEventListener(TaveloEvent::SAVE, this, &ExplanationFlows::onExplanationsRatingSave);
}

void ExplanationFlows::setConnection(TaveloConnection& connection) {
    _connection = &connection;
    // These are heard for as long as the reading screen lives. Each flow takes only the answer that it waits for.
    connection.addEventListener(TaveloEvent::NET_GET_EXPLANATIONS, this, &ExplanationFlows::onGetExplanations);
    connection.addEventListener(TaveloEvent::NET_GET_EXPLANATIONS_CONTENT, this,
                                &ExplanationFlows::onGetExplanationsContent);
    connection.addEventListener(TaveloEvent::NET_BOOK_PROGRESS, this, &ExplanationFlows::onDownloadProgress);
    connection.addEventListener(TaveloEvent::NET_GET_EXPLANATIONS_CONTENT_COMPLETE, this,
                                &ExplanationFlows::onGetExplanationsContentComplete);
    connection.addEventListener(TaveloEvent::NET_IO_ERROR, this, &ExplanationFlows::onDownloadFailed);
    connection.addEventListener(TaveloEvent::NET_SECURITY_ERROR, this, &ExplanationFlows::onDownloadFailed);
    connection.addEventListener(TaveloEvent::NET_DISK_ERROR, this, &ExplanationFlows::onDownloadFailed);
}

void ExplanationFlows::leaveBook() {
    if (_download && _connection)
        _connection->cancelExplanations();
    endDownload();
    _listRequestedFor.reset();
}

void ExplanationFlows::onSynchronizeDownload() {
    // The rows of another book, or of another user, are never shown.
    if (_listedBook != FileBrowser::dataPath) {
        _downloadPopup->setDataProvider(makeList<ExplanationItem>());
        _listedBook = FileBrowser::dataPath;
    }
    show(_downloadPopup, DOWNLOAD_POPUP_SIZE, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    if (_connection) {
        _listRequestedFor = FileBrowser::dataPath;
        _connection->getExplanationsForBook(Global::BOOK_ID);
    }
}

void ExplanationFlows::onGetExplanations(const TaveloEvent& event) {
    if (_listRequestedFor != FileBrowser::dataPath)
        return;
    _listRequestedFor.reset();
    const QJsonValue reply = event.object<ReplyPayload>().reply;
    if (!reply.isArray())
        return;
    std::vector<ExplanationItem> rows;
    for (const QJsonValue entry : reply.toArray())
        rows.push_back(rowOf(entry));
    _downloadPopup->setDataProvider(makeList(std::move(rows)));
    _listedBook = FileBrowser::dataPath;
}

void ExplanationFlows::onExplanationDownload(const TaveloEvent& event) {
    if (!_connection)
        return;
    // The client runs one transfer at a time. One whose progress was closed must not end in the middle of this one.
    _connection->cancelExplanations();
    _download = Download{event.object<ExplanationPayload>().id, FileBrowser::dataPath};

    _progressPopup->setMessageText(Localization::getWord("connection_download_progress"));
    _progressPopup->setPercent(0);
    PopUpManager::addPopUp(_progressPopup, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
    _connection->getExplanationsContent(_download->id);
}

void ExplanationFlows::onGetExplanationsContent(const TaveloEvent& event) {
    if (!isDownloadingForOpenBook() || _download->hasContent)
        return;
    _download->hasContent = true;
    const QJsonObject content = event.object<ReplyPayload>().reply.toObject();
    if (const Result<FileList> listed = readExplanationList(content)) {
        for (const RemoteFile& file : *listed) {
            if (FileBrowser::isSystemDataFile(file.path))
                _download->dataFiles.append(file.path);
        }
    }
    // A list that cannot be right fails there, and changes nothing.
    _connection->downloadExplanations(content, _download->id);
}

void ExplanationFlows::onDownloadProgress(const TaveloEvent& event) {
    if (isDownloadingForOpenBook() && _download->hasContent)
        _progressPopup->setPercent(event.object<ProgressPayload>().percent);
}

void ExplanationFlows::onGetExplanationsContentComplete() {
    if (!isDownloadingForOpenBook() || !_download->hasContent)
        return;
    const Download download = *std::exchange(_download, std::nullopt);
    _screen.dispatchEvent(TaveloEvent(TaveloEvent::NET_RELOAD_EXPLANATIONS, ReloadPayload{download.dataFiles}));
    endDownload();
    showUserData();
}

void ExplanationFlows::onDownloadFailed() {
    if (!isDownloadingForOpenBook())
        return;
    // A failure does not say whose it is. One of an upload or a rating beside the download ends the download as well,
    // whole, so that none of its files can still move in unannounced.
    _connection->cancelExplanations();
    endDownload();
}

void ExplanationFlows::endDownload() {
    _download.reset();
    _progressPopup->removeFromParent();
}

void ExplanationFlows::onDownloadClose() {
    // The transfer goes on, and its end still shows what it brought.
    _progressPopup->removeFromParent();
}

void ExplanationFlows::onSynchronizeUpload() {
    // What is sent is read from the files, so they are saved first, whether or not the user goes on.
    _screen.dispatchEvent(TaveloEvent(TaveloEvent::EXITING));
    show(_uploadPopup, UPLOAD_POPUP_SIZE, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void ExplanationFlows::onUploadExplanations(const TaveloEvent& event) {
    if (!_connection)
        return;
    // Space may have been freed while the form was open. A save that fails again says so itself, and the connection,
    // which is fine, is no matter of it.
    const TaveloEvent exiting(TaveloEvent::EXITING);
    _screen.dispatchEvent(exiting);
    if (exiting.isDefaultPrevented()) {
        qCWarning(trace) << "Nothing is uploaded: the user's data could not be saved";
        return;
    }
    const UploadPayload& form = event.object<UploadPayload>();
    _connection->uploadExplanationsForBook({Global::BOOK_ID, form.name, form.description, form.sharing},
                                           uploadFiles(form.includeMarks));
}

void ExplanationFlows::onSynchronizeDefault() {
    show(_ratingPopup, RATING_POPUP_SIZE, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void ExplanationFlows::onExplanationsRatingSave(const TaveloEvent& event) {
    _screen.dispatchEvent(TaveloEvent(TaveloEvent::NET_REMOVE_EXPLANATIONS));
    _screen.dispatchEvent(TaveloEvent(TaveloEvent::EXITING));
    if (const QString id = FileBrowser::readLatestExplanationID(); id != "0" && _connection)
        _connection->sendExplanationsContentRating(id, event.object<RatingPayload>().stars);
    showUserData();
}

void ExplanationFlows::showUserData() {
    _pages.restoreAnnotations();
    _pages.restoreDrawings();
    _library.updateDataProviders();
    _bottomBar.dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_BOOKMARK_STATE));
}

bool ExplanationFlows::isDownloadingForOpenBook() const {
    return _download && _download->book == FileBrowser::dataPath;
}

} // namespace tavelo
