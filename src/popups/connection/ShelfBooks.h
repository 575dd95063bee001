// The books of the shelf: it makes their tiles, keeps the user's list of them, and runs what a tile asks for, from its
// dialog to the end of its transfer.
//
// It raises `CHANGE_BOOK` and `NET_BOOK_DELETED` for the shelf to pass on, and `NET_DISK_ERROR` where a download that
// has arrived cannot be recorded.
#pragma once

#include "filesystem/ShelfFiles.h"
#include "net/Book.h"
#include "platform/display/EventDispatcher.h"

namespace tavelo {

class BookDownloadUpdateProgressPopup;
class BookInformationPopup;
class BookshelfScrollContainer;
class BookThumbnail;
class CancelBookDownloadYesNoPopup;
class DisplayObject;
class TaveloConnection;
class TaveloEvent;

class ShelfBooks : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// `shelf` owns the dialogs.
    ShelfBooks(DisplayObject& shelf, BookshelfScrollContainer& container, TaveloConnection& connection);

    /// Shows the account's books.
    void listOnline(const QString& user, const QList<tavelo::Book>& books);
    /// Shows the books that the user has downloaded before.
    void listOffline(const QString& user);

    /// Closes the progress popup, and cancels the transfer if that is still running.
    void endTransfer();
    /// How much of a damaged package can still be read.
    enum class Damage { WholeBook, SomePages };
    /// Takes the marker of a damaged package, so that its next download fetches it whole instead of marking the same
    /// damaged files again. A book that does not open at all loses the user's mark too; one with pages left keeps it,
    /// so that it stays on the offline shelf, and the online shelf offers its download as the marker is gone.
    void forgetDamagedPackage(const QString& id, Damage damage);

private:
    void onShowInfo(const TaveloEvent& event);

    void download(const Book& book);
    void onUpdate(const TaveloEvent& event);
    void showProgress(const Book& book, const QString& messageWord);
    void onProgress(const TaveloEvent& event);
    void onBookComplete();
    void onUpdateComplete();

    void onDelete(const TaveloEvent& event);
    void onDeleteConfirmed();

    /// Records it for the user, and shows it on the book's tile.
    Status setDownloaded(const QString& id, bool downloaded);
    /// By id, because a listing that arrives late makes new tiles while a dialog is open. Null where there is none.
    BookThumbnail* findTile(const QString& id) const;

    BookshelfScrollContainer& _container;
    TaveloConnection& _connection;
    std::optional<BooksFile> _booksFile;
    QString _idToDelete;

    BookInformationPopup* _informationPopup;
    BookDownloadUpdateProgressPopup* _progressPopup;
    CancelBookDownloadYesNoPopup* _cancelQuestion;
    CancelBookDownloadYesNoPopup* _deleteQuestion;
};

} // namespace tavelo
