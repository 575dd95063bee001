#include "popups/connection/SignInChain.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "net/TaveloConnection.h"
#include "platform/system/Trace.h"
#include "popups/book/explanations/ExplanationsAdsPopup.h"
#include "popups/bookshelf/BookshelfLoadingPopup.h"
#include "popups/connection/InvalidLoginPopup.h"
#include "popups/connection/LoginPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

#include <QJsonArray>

namespace tavelo {

SignInChain::SignInChain(DisplayObject& shelf, DisplayObject& waitingArea, TaveloConnection& connection)
    : _shelf(shelf), _waitingArea(waitingArea), _connection(connection), _loginPopup(shelf.make<LoginPopup>()),
      _invalidLoginPopup(shelf.make<InvalidLoginPopup>()), _banner(shelf.make<ExplanationsAdsPopup>()) {
    _invalidLoginPopup->setText(Localization::getWord("connection_login_invalid_message"));
    _invalidLoginPopup->setOkText(Localization::getWord("code_right_no_connection_button"));

    connection.addEventListener(TaveloEvent::NET_CONNECTION_AVAILABLE, this, &SignInChain::onConnectionChecked);
    connection.addEventListener(TaveloEvent::NET_CONNECTION_NOT_AVAILABLE, this, &SignInChain::onConnectionChecked);
    _loginPopup->addEventListener(TaveloEvent::NET_LOGIN, this, &SignInChain::onLogin);
    connection.addEventListener(TaveloEvent::NET_AUTHENTICATED, this, &SignInChain::onAuthenticated);
    connection.addEventListener(TaveloEvent::NET_INVALID_LOGIN, this, &SignInChain::onInvalidLogin);
    connection.addEventListener(TaveloEvent::NET_IO_ERROR, this, &SignInChain::onFailure);
    connection.addEventListener(TaveloEvent::NET_SECURITY_ERROR, this, &SignInChain::onFailure);
    connection.addEventListener(TaveloEvent::NET_GET_EXPLANATIONS_INFO_BANNER, this, &SignInChain::onBanner);
    _banner->addEventListener(TaveloEvent::CANCEL, this, &SignInChain::requestUserType);
    connection.addEventListener(TaveloEvent::NET_GET_USER_TYPE, this, &SignInChain::onUserType);
    connection.addEventListener(TaveloEvent::NET_GET_USER_PROFILE, this, &SignInChain::onUserProfile);
    connection.addEventListener(TaveloEvent::NET_GET_AVAILABLE_BOOKS, this, &SignInChain::onAvailableBooks);
}

void SignInChain::start(Manner manner) {
    _manner = manner;
    _isSigningIn = false;
    _isCheckingBeforeSignIn = false;
    removeLoadingIndicator();
    checkConnection();
}

void SignInChain::stop() {
    // The indicator stands for a step that waits. Its answer would come over the book, for a shelf that is not there.
    if (_loadingIndicator)
        _connection.cancelRequest();
    _isSigningIn = false;
    _isCheckingBeforeSignIn = false;
    removeLoadingIndicator();
}

void SignInChain::logout() {
    _isSigningIn = false;
    _current = {};
    setProfile({});
    _connection.logout();
}

void SignInChain::showLoadingIndicator() {
    // A user who has gone back to the book in the meantime is not held up.
    if (_loadingIndicator || !_shelf.stage())
        return;
    // The form steps back behind it, or their texts would run into each other.
    if (_loginPopup->stage()) {
        _loadingIndicator = _shelf.make<BookshelfLoadingPopup>();
        PopUpManager::addPopUp(_loadingIndicator, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
        return;
    }
    // Not modal: a user who came from a book can always go back to it, however long the service takes.
    _loadingIndicator = _waitingArea.add<BookshelfLoadingPopup>();
    _loadingIndicator->setAnchors(Anchors::fill());
}

void SignInChain::removeLoadingIndicator() {
    if (BookshelfLoadingPopup* indicator = std::exchange(_loadingIndicator, nullptr))
        indicator->dispose();
}

void SignInChain::checkConnection() {
    showLoadingIndicator();
    _connection.checkInternetConnection();
}

void SignInChain::onConnectionChecked(const TaveloEvent& event) {
    _hasInternetConnection = event.type() == TaveloEvent::NET_CONNECTION_AVAILABLE;
    if (std::exchange(_isCheckingBeforeSignIn, false)) {
        if (_hasInternetConnection)
            signIn();
        else
            signInOffline();
    } else if (_manner == Manner::ByForm) {
        removeLoadingIndicator();
        PopUpManager::addPopUp(_loginPopup, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
        emit formShown();
    } else if (_hasInternetConnection) {
        signIn();
    } else {
        removeLoadingIndicator();
        emit signedInOffline(_current.user);
    }
}

void SignInChain::onLogin(const TaveloEvent& event) {
    _current = event.object<Credentials>();
    Global::BOOK_USER = _current.user;
    // The service may have come back since the form was shown.
    if (_hasInternetConnection) {
        signIn();
    } else {
        _isCheckingBeforeSignIn = true;
        checkConnection();
    }
}

void SignInChain::signIn() {
    _isSigningIn = true;
    showLoadingIndicator();
    _connection.login(_current);
}

void SignInChain::signInOffline() {
    showLoadingIndicator();
    Credentials::readStored(this, std::bind_front(&SignInChain::onStoredCredentials, this));
}

void SignInChain::onStoredCredentials(const std::optional<Credentials>& stored) {
    removeLoadingIndicator();
    if (!_loginPopup->stage())
        return;
    const bool matches =
        stored && stored->saveCredentials && stored->user == _current.user && stored->password == _current.password;
    // The device cannot tell a wrong password from a user it has not met, and the service that could is out of reach.
    if (!matches || !hasShelfFolder(_current.user))
        return emit serviceUnreachable();
    _loginPopup->removeFromParent();
    setProfile(UserProfile::read(_current.user).value_or(_profile));
    emit userTypeKnown(_profile.userType);
    emit signedInOffline(_current.user);
}

void SignInChain::onAuthenticated() {
    _isSigningIn = false;
    // The indicator goes with the form that it stood over, and the next one stands on the shelf.
    if (_loginPopup->stage())
        removeLoadingIndicator();
    _loginPopup->removeFromParent();
    if (_manner == Manner::Silently) {
        requestUserType();
    } else {
        showLoadingIndicator();
        _connection.getExplanationsInfoBanner();
    }
}

void SignInChain::onInvalidLogin() {
    _isSigningIn = false;
    removeLoadingIndicator();
    PopUpManager::addPopUp(_invalidLoginPopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void SignInChain::onFailure() {
    // The service was there a moment ago, but the sign-in did not reach it: the user goes on as without a connection.
    if (!std::exchange(_isSigningIn, false))
        return;
    if (_manner == Manner::Silently)
        emit signedInOffline(_current.user);
    else
        signInOffline();
}

void SignInChain::onBanner(const TaveloEvent& event) {
    const QJsonValue& banner = event.object<ReplyPayload>().reply;
    if (banner["image_url"].toString().isEmpty())
        return requestUserType();
    // The banner waits for the user, not for the service.
    removeLoadingIndicator();
    PopUpManager::addPopUp(_banner, TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY);
    _banner->setSource(banner["image_url"].toString());
    _banner->setUrl(banner["url"].toString());
    _banner->setImageWidth(banner["width"].toString());
    _banner->setImageHeight(banner["height"].toString());
}

void SignInChain::requestUserType() {
    showLoadingIndicator();
    _connection.requestUserType();
}

void SignInChain::onUserType(const TaveloEvent& event) {
    setProfile({event.object<ReplyPayload>().reply["type"].toString(), _profile.userName});
    emit userTypeKnown(_profile.userType);
    showLoadingIndicator();
    _connection.requestUserProfile();
}

void SignInChain::onUserProfile(const TaveloEvent& event) {
    const QJsonValue& reply = event.object<ReplyPayload>().reply;
    setProfile({_profile.userType, reply["firstname"].toString() + ' ' + reply["lastname"].toString()});
    traceFailure("Cannot store the user's profile", _profile.write(_current.user));
    showLoadingIndicator();
    _connection.requestAvailableBooks();
}

void SignInChain::onAvailableBooks(const TaveloEvent& event) {
    removeLoadingIndicator();
    QList<Book> books;
    for (const QJsonValue entry : event.object<ReplyPayload>().reply.toArray())
        books.append(Book::fromJson(entry.toObject(), Global::settings.maxServiceText));
    emit signedInOnline(_current.user, books);
}

void SignInChain::setProfile(const UserProfile& profile) {
    _profile = profile;
    emit userNameChanged(profile.userType == UserProfile::UNKNOWN ? UserProfile::UNKNOWN : profile.userName);
}

} // namespace tavelo
