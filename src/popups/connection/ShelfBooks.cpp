/*
 * Turns the list of books into tiles and carries out what the user asks of them. A tile's event
 * leads to a dialog or straight to the connection, whose events then report the progress and the
 * end of the transfer. Two records are kept apart: the marker in a package says that its files are
 * whole, for all users of the device, and the books file says which books this user has. A listing
 * must come first, as it creates `_booksFile`, and a new one replaces the tiles, so later steps
 * find theirs by id.
 */
#include "popups/connection/ShelfBooks.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "net/TaveloConnection.h"
#include "platform/system/Files.h"
#include "platform/system/Trace.h"
#include "popups/bookshelf/BookThumbnail.h"
#include "popups/bookshelf/BookshelfScrollContainer.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/BookInformationPopup.h"
#include "popups/connection/CancelBookDownloadYesNoPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr auto LIST_NOT_STORED = "Cannot store the list of books";

// For events from the container, whose target is a tile; any other target makes the cast throw
// `std::bad_cast`. The information popup is no tile, so its download event carries the `Book`
// instead.
const BookThumbnail& tileOf(const TaveloEvent& event) {
    return dynamic_cast<const BookThumbnail&>(*event.target());
}

/// The installed version, if the service has a newer one.
std::optional<QString> outdatedVersion(const Book& book) {
    const std::optional<QString> installed = BookPackage(book.id).installedVersion();
    // With 1.2 installed and 1.3 on offer this gives 1.2; with 1.3 installed, or nothing, it gives
    // no value.
    return installed && TaveloDownloader::compareVersions(*installed, book.last_version) < 0 ? installed : std::nullopt;
}

// A package can be on the device for another user only, so the tile must count as downloaded too.
// A false result also withdraws an earlier offer.
void offerUpdate(BookThumbnail& tile) {
    tile.setAllowUpdate(tile.downloaded() && outdatedVersion(tile.data()));
}

// `words` is the common start of three keys: `cancel_book` gives `cancel_book_text`,
// `cancel_book_yes` and `cancel_book_no`.
CancelBookDownloadYesNoPopup* makeQuestion(DisplayObject& owner, const QString& words) {
    auto* question = owner.make<CancelBookDownloadYesNoPopup>();
    question->setInfo({Localization::getWord(words + "_text"), Localization::getWord(words + "_yes"),
                       Localization::getWord(words + "_no")});
    return question;
}

} // namespace

ShelfBooks::ShelfBooks(DisplayObject& shelf, BookshelfScrollContainer& container, TaveloConnection& connection)
    : _container(container), _connection(connection), _informationPopup(shelf.make<BookInformationPopup>()),
      _progressPopup(shelf.make<BookDownloadUpdateProgressPopup>()),
      _cancelQuestion(makeQuestion(shelf, "cancel_book")), _deleteQuestion(makeQuestion(shelf, "delete_book")) {
    container.addEventListener(TaveloEvent::NET_SHOW_INFO, this, &ShelfBooks::onShowInfo);
    container.addEventListener(TaveloEvent::NET_DOWNLOAD_BOOK, this,
                               [this](const TaveloEvent& event) { download(tileOf(event).data()); });
    container.addEventListener(TaveloEvent::NET_UPDATE_BOOK, this, &ShelfBooks::onUpdate);
    container.addEventListener(TaveloEvent::NET_DELETE_BOOK, this, &ShelfBooks::onDelete);

    _informationPopup->addEventListener(TaveloEvent::NET_DOWNLOAD_BOOK, this,
                                        [this](const TaveloEvent& event) { download(event.object<Book>()); });
    // The transfer goes on while the question is open; a yes to it leads to `endTransfer`.
    _progressPopup->addEventListener(TaveloEvent::CANCEL, this, [this] {
        PopUpManager::addPopUp(_cancelQuestion, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    });
    _cancelQuestion->addEventListener(TaveloEvent::CANCEL, this, &ShelfBooks::endTransfer);
    _deleteQuestion->addEventListener(TaveloEvent::CANCEL, this, &ShelfBooks::onDeleteConfirmed);

    connection.addEventListener(TaveloEvent::NET_BOOK_PROGRESS, this, &ShelfBooks::onProgress);
    connection.addEventListener(TaveloEvent::NET_BOOK_COMPLETE, this, &ShelfBooks::onBookComplete);
    connection.addEventListener(TaveloEvent::NET_BOOK_UPDATE_COMPLETE, this, &ShelfBooks::onUpdateComplete);
}

void ShelfBooks::listOnline(const QString& user, const QList<Book>& books) {
    _container.removeAll();
    _booksFile.emplace(user);
    for (const Book& book : books) {
        // The id becomes the name of a folder.
        // A book whose package lost its marker to a damaged page is still the user's, and reads offline, but online
        // its download is offered to mend it.
        if (files::isPlainName(book.id))
            offerUpdate(*_container.add(book, _booksFile->list(book.id, book.title).downloaded &&
                                                  BookPackage(book.id).isComplete()));
        else
            qCWarning(trace) << "The service lists a book with the id" << book.id;
    }
    _container.updatePageCounterDelayed();
    // Written once, after the loop has entered the books. A failure is only traced, as the tiles
    // are already up.
    traceFailure(LIST_NOT_STORED, _booksFile->write());
}

void ShelfBooks::listOffline(const QString& user) {
    _container.removeAll();
    _booksFile.emplace(user);
    for (const auto& [id, downloaded, title] : _booksFile->entries()) {
        // The marker is not looked at here, so a book with some damaged pages stays on this shelf.
        // The service's data are absent: the tile gets no description, and no update is offered.
        if (downloaded && files::isPlainName(id))
            _container.add({.id = id, .title = title, .small_photo_url = BookPackage(id).coverAddress()}, downloaded);
    }
    _container.updatePageCounterDelayed();
}

void ShelfBooks::endTransfer() {
    _progressPopup->removeFromParentWithAnimation();
    _connection.cancelBook();
}

// With `SomePages` only the marker goes, and the tile changes at the next `listOnline`. With
// `WholeBook` the tile and the list change at once, if a listing has been made.
void ShelfBooks::forgetDamagedPackage(const QString& id, Damage damage) {
    if (!files::isPlainName(id))
        return;
    traceFailure("Cannot take a damaged book's marker", BookPackage(id).unmarkComplete());
    if (damage == Damage::WholeBook && _booksFile)
        traceFailure(LIST_NOT_STORED, setDownloaded(id, false));
}

void ShelfBooks::onShowInfo(const TaveloEvent& event) {
    const Book& book = tileOf(event).data();
    if (tileOf(event).downloaded()) {
        const ChangeBookPayload chosen{BookPackage(book.id).path(), book.id, book.title, book.description};
        dispatchEvent(TaveloEvent(TaveloEvent::CHANGE_BOOK, chosen, Bubbles::Yes));
    } else {
        _informationPopup->setInfo(book);
        PopUpManager::addPopUp(_informationPopup, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
    }
}

void ShelfBooks::download(const Book& book) {
    // Another user of the device has fetched it, or this one before deleting it.
    if (BookPackage(book.id).isComplete()) {
        traceFailure(LIST_NOT_STORED, setDownloaded(book.id, true));
        return;
    }
    // Comes before the transfer, because `onBookComplete` reads the book back from the popup.
    showProgress(book, "connection_download_progress");
    _connection.downloadBook(book.id, BookPackage::booksFolder());
}

void ShelfBooks::onUpdate(const TaveloEvent& event) {
    const Book& book = tileOf(event).data();
    // Asked again, since the update needs the installed version as its starting point, and nothing
    // happens if there is no newer one.
    if (const std::optional<QString> installed = outdatedVersion(book)) {
        showProgress(book, "connection_download_update_progress");
        _connection.updateBookToVersion(book.id, BookPackage::booksFolder(), *installed, book.last_version);
    }
}

void ShelfBooks::showProgress(const Book& book, const QString& messageWord) {
    _progressPopup->setMessageText(Localization::getWord(messageWord));
    _progressPopup->setInfo(book);
    PopUpManager::addPopUp(_progressPopup, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
}

void ShelfBooks::onProgress(const TaveloEvent& event) {
    const auto [percent, growth] = event.object<ProgressPayload>();
    _progressPopup->setPercent(percent, growth);
}

void ShelfBooks::onBookComplete() {
    const Book& book = *_progressPopup->info();
    if (!traceFailure("Cannot mark a book as complete", BookPackage(book.id).markComplete())) {
        // Unmarked, the files are no book, and must not hold the space that the message asks the user to free.
        _connection.removeBook(book.id, BookPackage::booksFolder());
        return dispatchEvent(TaveloEvent(TaveloEvent::NET_DISK_ERROR));
    }
    // The marker is set by now and stays even if the list cannot be written, so a later request
    // for the book ends at once in `download`, without a transfer.
    if (traceFailure(LIST_NOT_STORED, setDownloaded(book.id, true))) {
        // The book opens without its cover, which only the offline shelf needs, and may come slowly or not at all.
        _progressPopup->removeFromParentWithAnimation();
        _connection.downloadAndSaveBookCover(QUrl(book.small_photo_url), book.id);
    } else {
        dispatchEvent(TaveloEvent(TaveloEvent::NET_DISK_ERROR));
    }
}

void ShelfBooks::onUpdateComplete() {
    endTransfer();
    if (BookThumbnail* tile = findTile(_progressPopup->info()->id))
        tile->setAllowUpdate(false);
}

void ShelfBooks::onDelete(const TaveloEvent& event) {
    const Book& book = tileOf(event).data();
    _idToDelete = book.id;
    _deleteQuestion->setText(Localization::getWord("delete_book_text", book.title));
    PopUpManager::addPopUp(_deleteQuestion, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void ShelfBooks::onDeleteConfirmed() {
    // Looked up anew: since the question was asked, a listing may have dropped the book or shown
    // it as not downloaded, and then there is nothing to delete.
    const BookThumbnail* tile = findTile(_idToDelete);
    if (!tile || !tile->downloaded())
        return;
    // The package stays: other users of the device may be reading it.
    traceFailure(LIST_NOT_STORED, setDownloaded(_idToDelete, false));
    dispatchEvent(TaveloEvent(TaveloEvent::NET_BOOK_DELETED, BookIdPayload{_idToDelete}, Bubbles::Yes));
}

Status ShelfBooks::setDownloaded(const QString& id, bool downloaded) {
    // A missing tile does not stop the record. `_booksFile` must exist: callers come from a tile
    // or a transfer, which follow a listing, or test it first.
    if (BookThumbnail* tile = findTile(id)) {
        tile->setDownloaded(downloaded);
        offerUpdate(*tile);
    }
    _booksFile->setDownloaded(id, downloaded);
    return _booksFile->write();
}

BookThumbnail* ShelfBooks::findTile(const QString& id) const {
    const QList<BookThumbnail*>& tiles = _container.tiles();
    const auto tile = std::ranges::find(tiles, id, [](const BookThumbnail* each) { return each->data().id; });
    return tile != tiles.end() ? *tile : nullptr;
}

} // namespace tavelo
