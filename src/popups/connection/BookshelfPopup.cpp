/*
 * Joins the parts of the shelf: the sign-in chain, the list of books, the tile area and the bars
 * above it. On reaching the stage it starts the sign-in, whose outcome makes `ShelfBooks` list the
 * books online or offline into the scroll container. The container reports its pages back, which
 * sets the page label and the arrows. Failures of the connection, the disk and the sign-in meet in
 * `onNetworkError`.
 */
#include "popups/connection/BookshelfPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "platform/system/Runtime.h"
#include "popups/bookshelf/BookshelfScrollContainer.h"
#include "popups/bookshelf/BookshelfTitleBar.h"
#include "popups/bookshelf/BookshelfUserMenu.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "popups/connection/ShelfBooks.h"
#include "popups/connection/SignInChain.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/panels/base/Cells.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
// The tiles, the waiting area and the user name all begin below this height.
constexpr qreal TITLE_BAR_HEIGHT = CELL;

} // namespace

BookshelfPopup::BookshelfPopup()
    : connection(Global::settings.host, Global::settings.connectionCheckSilence, Global::settings.maxListedBooks),
      _networkErrorPopup(make<NetworkErrorPopup>()) {
    // The order of these calls is the stacking order, from the bottom up.
    addTileArea();
    // Above the tiles, and below the title bar.
    auto* waitingArea =
        add<LayoutGroup>(StyleName(), Anchors{.top = TITLE_BAR_HEIGHT, .left = 0, .right = 0, .bottom = 0});
    addTop();
    _networkErrorPopup->setOkText(Localization::getWord("code_right_no_connection_button"));

    // Both helpers work on areas made above: the container exists only after `addTileArea`, and
    // the user label connected below only after `addTop`.
    _signIn = std::make_unique<SignInChain>(*this, *waitingArea, connection);
    _books = std::make_unique<ShelfBooks>(*this, *_container, connection);
    connect(_signIn.get(), &SignInChain::userNameChanged, _userLabel, &Label::setText);
    connect(_signIn.get(), &SignInChain::userTypeKnown, this, [this](const QString& type) {
        dispatchEvent(TaveloEvent(TaveloEvent::NET_BOOK_USER_TYPE_UPDATE, UserTypePayload{type}));
    });
    // Exactly one of these two ways of signing in leads to each listing, so the list of books
    // needs no knowledge of how the user got in.
    connect(_signIn.get(), &SignInChain::signedInOnline, _books.get(), &ShelfBooks::listOnline);
    connect(_signIn.get(), &SignInChain::signedInOffline, _books.get(), &ShelfBooks::listOffline);
    // Without a connection an offline sign-in that was refused might have been let in by the service.
    connect(_signIn.get(), &SignInChain::serviceUnreachable, this,
            [this] { onNetworkError(TaveloEvent(TaveloEvent::NET_IO_ERROR)); });
    connect(_signIn.get(), &SignInChain::formShown, this, &BookshelfPopup::signInFormShown);
    // These events are passed on unchanged: whoever owns the popup listens to it alone, not to its
    // parts.
    _books->addEventListener(TaveloEvent::CHANGE_BOOK, this, &BookshelfPopup::dispatchEvent);
    _books->addEventListener(TaveloEvent::NET_BOOK_DELETED, this, &BookshelfPopup::dispatchEvent);
    _books->addEventListener(TaveloEvent::NET_DISK_ERROR, this, &BookshelfPopup::onNetworkError);

    // The three kinds of failure share one handler, which tells them apart by the event's type.
    connection.addEventListener(TaveloEvent::NET_IO_ERROR, this, &BookshelfPopup::onNetworkError);
    connection.addEventListener(TaveloEvent::NET_SECURITY_ERROR, this, &BookshelfPopup::onNetworkError);
    connection.addEventListener(TaveloEvent::NET_DISK_ERROR, this, &BookshelfPopup::onNetworkError);
    addEventListener(Event::ADDED_TO_STAGE, this, &BookshelfPopup::onAddedToStage);
    // A sign-in still under way must not go on for a shelf that has left the stage.
    addEventListener(Event::REMOVED_FROM_STAGE, _signIn.get(), &SignInChain::stop);
}

// Defined here, where the classes held by `std::unique_ptr` are complete, as their deletion
// requires.
BookshelfPopup::~BookshelfPopup() = default;

void BookshelfPopup::clear() {
    // The container also reports page 0 of 0, which hides the page label and both arrows.
    _container->removeAll();
}

void BookshelfPopup::forgetDamagedPackage(const QString& id, ShelfBooks::Damage damage) {
    _books->forgetDamagedPackage(id, damage);
}

void BookshelfPopup::addTileArea() {
    // Made first, since the tile area ends at its upper edge. It is a button for its looks only
    // and takes no touches.
    _pageLabel = add<Button>(TaveloTheme::NET_CONNECTION_ERROR_BUTTON,
                             Anchors{.bottom = nextTo(bottomLogo(), 50 * SCALE), .centerX = 0});
    _pageLabel->setHeight(100 * SCALE);
    _pageLabel->setTouchable(false);
    _pageLabel->hide();

    auto* area = add<LayoutGroup>(
        StyleName(), Anchors{.top = TITLE_BAR_HEIGHT, .left = 0, .right = 0, .bottom = nextTo(_pageLabel)});
    _container =
        area->add<BookshelfScrollContainer>(Anchors{.top = 0, .left = 150 * SCALE, .right = 150 * SCALE, .bottom = 0});
    _container->addEventListener(TaveloEvent::NET_UPDATE_BOOKSHELF_PAGE_COUNT, this, &BookshelfPopup::onPageCount);

    // The arrows call the container directly. They start hidden, and from then on `onPageCount`
    // decides which of them is seen.
    const auto addArrow = [&](const QString& texture, Anchors anchors, auto turnPage) {
        auto* arrow = area->add<Button>(StyleName(), std::move(anchors));
        arrow->setSkins({TaveloTheme::texture(texture)});
        arrow->setSize(100 * SCALE, 200 * SCALE);
        arrow->hide();
        arrow->addEventListener(Event::TRIGGERED, _container, turnPage);
        return arrow;
    };
    _leftArrow = addArrow("bookshelf-left-arrow", {.left = 50 * SCALE, .centerY = 0}, //
                          &BookshelfScrollContainer::pageLeft);
    _rightArrow = addArrow("bookshelf-right-arrow", {.right = 50 * SCALE, .centerY = 0}, //
                           &BookshelfScrollContainer::pageRight);
}

void BookshelfPopup::addTop() {
    _userLabel = add<Label>(TaveloTheme::NET_CONNECTION_USER_NAME_LABEL,
                            Anchors{.top = TITLE_BAR_HEIGHT, .left = 0, .right = 0});
    _userLabel->setHeight(100 * SCALE);
    _userLabel->setPadding(10 * SCALE);
    _userLabel->setTouchable(false);

    _userMenu = add<BookshelfUserMenu>();
    _userMenu->addEventListener(TaveloEvent::NET_LOGOUT, this, &BookshelfPopup::onLogout);
    // The same menu entry turns the delete mode on and off.
    _userMenu->addEventListener(TaveloEvent::NET_DELETE, this,
                                [this] { _container->setDeleteModeEnabled(!_container->deleteModeEnabled()); });
    _userMenu->addEventListener(TaveloEvent::NET_HELP, this,
                                [] { Runtime::current().browse(Global::settings.portalUrl); });

    // Added after the menu, so that the menu slides out from behind it.
    auto* titleBar = add<BookshelfTitleBar>();
    titleBar->addEventListener(TaveloEvent::CLOSE, this, &BookshelfPopup::onClose);
    titleBar->addEventListener(Event::TRIGGERED, _userMenu, &SlidingPanel::toggle);
}

void BookshelfPopup::onAddedToStage() {
    // With a book already selected the user is signed in silently; otherwise the form is used.
    _signIn->start(_isBookSelected ? SignInChain::Manner::Silently : SignInChain::Manner::ByForm);
}

void BookshelfPopup::onPageCount(const TaveloEvent& event) {
    // Pages count from 1. Page 1 of 3 shows the label and the right arrow, page 3 of 3 the label
    // and the left arrow. A single page, or 0 of 0 for an empty shelf, shows none of them.
    const auto [currentPage, totalPages] = event.object<PageCountPayload>();
    _pageLabel->setLabel(QString::number(currentPage) + Localization::getWord("button_bookshelf_of") +
                         QString::number(totalPages));
    _pageLabel->setVisible(totalPages > 1);
    _leftArrow->setVisible(currentPage > 1);
    _rightArrow->setVisible(currentPage < totalPages);
}

void BookshelfPopup::onNetworkError(const TaveloEvent& event) {
    // A full disk is no matter of the connection, and trying again does not help until space is freed.
    _networkErrorPopup->setText(Localization::getWord(event.type() == TaveloEvent::NET_DISK_ERROR
                                                          ? "connection_download_no_space"
                                                          : "connection_download_no_connection"));
    // One popup serves all failures, so its text is set anew each time before it is shown.
    PopUpManager::addPopUp(_networkErrorPopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    // Whatever was waiting for an answer ends here: both the progress of a transfer and the
    // loading indicator would otherwise stay up behind the message.
    _books->endTransfer();
    _signIn->removeLoadingIndicator();
}

void BookshelfPopup::onLogout(const TaveloEvent& event) {
    _signIn->logout();
    // Otherwise the tiles of the next user would come with their delete buttons, as the container
    // applies its mode to every tile it adds.
    _container->setDeleteModeEnabled(false);
    // Passed on last, when the sign-in chain and the delete mode have already been dealt with.
    dispatchEvent(event);
}

void BookshelfPopup::onClose() {
    // With a book selected, closing only takes the shelf off the stage, which also stops the
    // sign-in chain. Without one, closing the shelf asks the program to exit.
    if (_isBookSelected)
        removeFromParent();
    else
        Runtime::current().requestExit();
}

} // namespace tavelo
