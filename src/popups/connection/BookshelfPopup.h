// The shelf screen. Despite its name it is no popup: the root view adds it over the whole window, and each time that
// happens the sign-in starts anew. It owns the one client of the service, and shows that client's failures also while a
// book is being read.
//
// It raises `NET_BOOK_USER_TYPE_UPDATE` and `NET_LOGOUT`, and the bubbling `CHANGE_BOOK` and `NET_BOOK_DELETED`. It
// stays after a `CHANGE_BOOK` until the root view removes it, because the book may fail to open.
#pragma once

#include "net/TaveloConnection.h"
#include "popups/connection/ShelfBooks.h"
#include "view/PublisherScreen.h"

namespace tavelo {

class BookshelfScrollContainer;
class BookshelfUserMenu;
class Button;
class Label;
class NetworkErrorPopup;
class SignInChain;
class TaveloEvent;

class BookshelfPopup : public PublisherScreen {
    Q_OBJECT

public:
    BookshelfPopup();
    ~BookshelfPopup() override;

    /// With a book open the sign-in is silent, and the close button leads back to the book.
    bool isBookSelected() const { return _isBookSelected; }
    void setIsBookSelected(bool selected) { _isBookSelected = selected; }

    /// Removes the tiles.
    void clear();
    /// For a book whose package turned out to be damaged, because it did not open or one of its pages cannot be shown:
    /// its tile offers a fresh download, online, and a book that did not open no longer counts as downloaded. The
    /// user's data stay.
    void forgetDamagedPackage(const QString& id, ShelfBooks::Damage damage);

    TaveloConnection connection;

signals:
    /// The sign-in form has come up, over every popup that was open.
    void signInFormShown();

private:
    void addTileArea();
    void addTop();

    void onAddedToStage();
    void onPageCount(const TaveloEvent& event);
    /// Also of the disk, where a transfer could not store its files.
    void onNetworkError(const TaveloEvent& event);
    void onLogout(const TaveloEvent& event);
    void onClose();

    bool _isBookSelected = false;

    BookshelfScrollContainer* _container;
    Button* _pageLabel;
    Button* _leftArrow;
    Button* _rightArrow;
    Label* _userLabel;
    BookshelfUserMenu* _userMenu;
    NetworkErrorPopup* _networkErrorPopup;

    std::unique_ptr<SignInChain> _signIn;
    std::unique_ptr<ShelfBooks> _books;
};

} // namespace tavelo
