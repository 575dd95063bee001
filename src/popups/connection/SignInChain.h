// The shelf's way from the connection check to the list of books: the sign-in (by form, silently or offline), the
// banner, the user's type and name. Each step is started by the result of the one before, and a failure ends the chain.
// While a step waits for the service, the loading indicator says so: over the form while that is up, and otherwise
// under the shelf's title bar, whose buttons stay within reach.
#pragma once

#include "filesystem/ShelfFiles.h"
#include "net/Book.h"
#include "net/Credentials.h"

#include <QPointer>

namespace tavelo {

class BookshelfLoadingPopup;
class DisplayObject;
class ExplanationsAdsPopup;
class InvalidLoginPopup;
class LoginPopup;
class TaveloConnection;
class TaveloEvent;

class SignInChain : public QObject {
    Q_OBJECT

public:
    /// `Silently` is for the user who is signed in already, and shows neither the form nor the banner.
    enum class Manner { ByForm, Silently };

    /// `shelf` owns the popups. `waitingArea` is where the indicator stands while the form is not shown.
    SignInChain(DisplayObject& shelf, DisplayObject& waitingArea, TaveloConnection& connection);

    void start(Manner manner);
    /// For a shelf that has been left: what a step still waits for is not heard of, and the next start begins anew.
    void stop();
    void logout();
    void removeLoadingIndicator();

signals:
    /// Blank until both the name and the type are known.
    void userNameChanged(const QString& name);
    void userTypeKnown(const QString& type);
    void signedInOnline(const QString& user, const QList<tavelo::Book>& books);
    void signedInOffline(const QString& user);
    /// An offline sign-in was refused: only the service could have let the user in.
    void serviceUnreachable();
    /// The form has come up, over every popup that was open.
    void formShown();

private:
    void checkConnection();
    void onConnectionChecked(const TaveloEvent& event);
    void onLogin(const TaveloEvent& event);
    void signIn();
    void signInOffline();
    void onStoredCredentials(const std::optional<Credentials>& stored);
    void onAuthenticated();
    void onInvalidLogin();
    void onFailure();
    void onBanner(const TaveloEvent& event);
    void requestUserType();
    void onUserType(const TaveloEvent& event);
    void onUserProfile(const TaveloEvent& event);
    void onAvailableBooks(const TaveloEvent& event);

    void setProfile(const UserProfile& profile);
    /// Once for a run of steps, so that it does not blink between them.
    void showLoadingIndicator();

    DisplayObject& _shelf;
    DisplayObject& _waitingArea;
    TaveloConnection& _connection;
    Manner _manner = Manner::ByForm;
    bool _hasInternetConnection = false;
    /// A tap on sign-in without a connection looks for the service again before it goes offline.
    bool _isCheckingBeforeSignIn = false;
    /// While the service has the credentials and has not answered.
    bool _isSigningIn = false;
    /// In memory only, from the form until the user logs out.
    Credentials _current;
    UserProfile _profile;

    LoginPopup* _loginPopup;
    InvalidLoginPopup* _invalidLoginPopup;
    ExplanationsAdsPopup* _banner;
    QPointer<BookshelfLoadingPopup> _loadingIndicator;
};

} // namespace tavelo
