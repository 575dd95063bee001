/*
 * Checks the way from the sign-in form to the shelf of books, online, offline and when the service
 * fails. Sign-in is a chain of requests: a check of the connection, the sign-in itself, the
 * banner, the kind of user, the profile and the list of books. A proxy before the service can
 * hold, cut, slow down or replace the answer to one of them, chosen by a pattern on its address,
 * and the tests then look at which popup is open and which tiles are there. A second fixture
 * starts with a signed-in pupil and covers the way back from an open book, where the sign-in runs
 * without the form.
 */
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/Encrypt.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/TextEditor.h"
#include "platform/kit/TextInput.h"
#include "popups/book/explanations/ExplanationsAdsPopup.h"
#include "popups/bookshelf/BookshelfLoadingPopup.h"
#include "popups/connection/BookshelfPopup.h"
#include "popups/connection/InvalidLoginPopup.h"
#include "popups/connection/LoginPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "support/ReadingTest.h"
#include "theme/TaveloTheme.h"
#include "view/Spinner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

namespace tavelo::test {
namespace {

// Leaves the program at the form, with book 7 published and nobody signed in.
struct SignIn : ShelfTest {
    SignIn() {
        publisher.publish("7");
        restart();
    }

    // Counts on the user field being the first input found and the password field the second.
    static QStringList fields() {
        const QList<TextInput*> inputs = findAll<TextInput>();
        return {inputs[0]->text(), inputs[1]->text()};
    }

    /// The step that failed shows the network message without the loading indicator, and the shelf still works.
    void expectTheNetworkMessageAndAShelfThatWorks() {
        // The proxy is restored before the new sign-in, which would otherwise meet the same fault.
        // Logging out works here because these failures come after the user was accepted.
        waitFor([] { return find<NetworkErrorPopup>(); });
        EXPECT_FALSE(find<BookshelfLoadingPopup>());
        pressButton("OK");
        proxy.restore();
        logOut();
        signIn();
    }
};

// Follows one sign-in through an empty field, a wrong password, the banner and the shelf, and then
// logs out.
TEST_F(SignIn, LeadsFromTheFormPastTheBannerToTheBooks) {
    publisher.library.writeBanner(sample::plainPicture(Qt::red));
    QString type;
    // Keeps the type that the event carries, to compare it once the shelf is there.
    find<BookshelfPopup>()->addEventListener(TaveloEvent::NET_BOOK_USER_TYPE_UPDATE, &root(),
                                             [&](const TaveloEvent& e) { type = e.object<UserTypePayload>().type; });

    pressButton("Sign in");
    submit("teacher", "");
    submit("teacher", "wrong");
    waitFor([] { return find<InvalidLoginPopup>(); });
    EXPECT_EQ(proxy.requests("authenticate").size(), 1) << "an empty field sends nothing";
    advance(A_WHILE);
    pressButton("OK");

    submit("teacher", "teacher123");
    waitFor([] { return find<ExplanationsAdsPopup>(); });
    advance(A_WHILE);
    // The popup can be open before its picture is, so the tap waits until red shows at that point.
    waitFor([] { return colourAt({512, 400}).red() > 240; });
    tap({512, 400});
    EXPECT_EQ(desktop.opened, QList{QUrl(proxy.url() + "/news")});
    // The chain rests while the banner is open; the kind of user is asked for only after it is
    // closed.
    EXPECT_TRUE(proxy.requests("usertype").isEmpty());

    // Holding the list of books keeps the chain in its last step, long enough to see the loading
    // indicator.
    proxy.hold("index");
    pressButton(TaveloTheme::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    waitFor([] { return find<BookshelfLoadingPopup>(); });
    proxy.restore();
    waitFor([] { return tile("7"); });
    EXPECT_FALSE(find<BookshelfLoadingPopup>());
    EXPECT_TRUE(findLabel("Mimoza Çela"));
    EXPECT_EQ(type, "professor");
    // The file is stored encoded and must be decoded before it can be compared.
    EXPECT_EQ(Encrypt::decodeByteArray(readFile(inStorage("teacher/user.xml"))),
              "<user><userType>professor</userType><userName>Mimoza Çela</userName></user>");

    logOut();
    EXPECT_FALSE(tile("7"));
    EXPECT_FALSE(findLabel("Mimoza Çela"));
}

// A size counts only with its unit: " 300.5px" becomes 300, while "400" without "px" is passed
// over and the picture's own width of 300 is used. A request for 2000 ends at 668, the most that
// this window allows.
TEST_F(SignIn, TheBannerTakesTheSizeThatIsAskedAsFarAsTheWindowAllows) {
    publisher.library.writeBanner(QImage(sample::plainPicture().scaled(300, 200)));
    const std::tuple<QString, QString, QSizeF> cases[] = {
        {"400px", " 300.5px", {400, 300}}, {"400", "100px", {300, 100}}, {"2000px", "2000px", {668, 668}}};
    for (const auto& [width, height, box] : cases) {
        // The answer names no address to open, so the tap on the picture at the end of each round
        // must open nothing.
        const QString banner = R"({"image_url": "%1/pictures/banner", "width": "%2", "height": "%3"})";
        proxy.answer("api/banner", banner.arg(proxy.url(), width, height).toUtf8());
        restart();
        submit("pupil", "pupil123");
        // Waits for the picture too, since its own size is needed where the answer gives none that
        // counts.
        waitFor([] { return find<ExplanationsAdsPopup>() && find<ImageLoader>()->source(); });
        advance(A_WHILE);
        EXPECT_EQ(find<ImageLoader>()->size(), box);
        tap(find<ImageLoader>());
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SignIn, TheFormOpensTypingIntoTheUserFieldAndItsPlaceholdersFollowTheFocus) {
    // What each field shows: its text, or its placeholder while it is empty.
    const auto shown = [] {
        QStringList shown;
        for (const TextInput* input : findAll<TextInput>(find<LoginPopup>())) {
            // Reads the Qt line edit inside the input, because the placeholder is not part of the
            // input's own text.
            const auto* line = qobject_cast<QLineEdit*>(input->findChild<TextEditor*>()->widget());
            shown.append(line->text().isEmpty() ? line->placeholderText() : line->text());
        }
        return shown;
    };
    EXPECT_EQ(shown(), (QStringList{"", "Password"})) << "the user field has the caret, and so no placeholder";
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(shown(), (QStringList{"User name", ""}));
    // Typing and deleting a letter leaves the field empty but used, and its placeholder must come
    // back all the same.
    type("x");
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(shown(), (QStringList{"", "Password"}));

    // Signs in by keyboard alone; Return in the password field submits the form.
    type("pupil");
    pressKey(Qt::Key_Tab);
    type("pupil123");
    pressKey(Qt::Key_Return);
    waitFor([] { return find<BookThumbnail>(); });
}

// Remembering is on at the start. Once it is switched off, the next sign-in clears what was kept,
// and the switch itself stays off after a restart.
TEST_F(SignIn, TheFormRemembersThePasswordOnlyWhenAsked) {
    signIn("pupil");
    restart();
    EXPECT_EQ(fields(), (QStringList{"pupil", "pupil123"}));

    pressButton(TaveloTheme::NET_CONNECTION_LOGIN_CHECKED_BUTTON);
    signIn("pupil");
    restart();
    EXPECT_EQ(fields(), (QStringList{"", ""}));
    EXPECT_FALSE(find<LoginPopup>()->checked());

    // With the password no longer kept there is nothing to compare offline, so even the right one
    // ends at the network message with the form still open.
    publisher.service.close();
    restart();
    submit("pupil", "pupil123");
    waitFor([] { return find<NetworkErrorPopup>(); });
    EXPECT_TRUE(find<LoginPopup>());
}

TEST_F(SignIn, OfflineOnlyTheStoredUserGetsInAndSeesWhatWasDownloaded) {
    publisher.publish("8");
    // The pupil signs in after the reader and so is the one whose password is stored.
    signIn("reader");
    logOut();
    signIn("pupil");
    transfer("8");

    publisher.service.close();
    restart();
    // A wrong password, another user with the right password, and another user with the stored
    // password. Offline each gives the network message, not the one for a wrong login, as no
    // service has judged them.
    for (const auto& [user, password] :
         {std::pair("pupil", "wrong"), {"reader", "reader123"}, {"reader", "pupil123"}}) {
        submit(user, password);
        waitFor([] { return find<NetworkErrorPopup>(); });
        EXPECT_FALSE(find<InvalidLoginPopup>()) << user;
        pressButton("OK");
        EXPECT_TRUE(find<LoginPopup>()) << user;
    }
    signIn("pupil");
    EXPECT_TRUE(findLabel("Endrit Gjoka"));
    EXPECT_FALSE(tile("7"));
    ASSERT_TRUE(tile("8"));
    // Qt's dark cyan has a green value of 128, so the cover is accepted from 125 to 131 once it
    // has loaded.
    waitFor([] { return qAbs(colourAt(centerOf(tile("8"))).green() - QColor(Qt::darkCyan).green()) < 4; });

    // A damaged user file must not keep the user from the offline shelf.
    writeFile(inStorage("pupil/user.xml"), "damaged");
    restart();
    signIn("pupil");
    EXPECT_TRUE(tile("8"));

    // The flags come from the packages that are whole, whoever fetched them.
    writeFile(inStorage("books/9/book.xml"), "of a download that did not end");
    // With the list unreadable, the shelf is built from the packages on disk. Book 9 has only a
    // part of its files and is left out, and the damaged list is put aside under a new name
    // instead of being lost.
    writeFile(inStorage("pupil/books.xml"), "damaged");
    restart();
    signIn("pupil");
    EXPECT_EQ(findAll<BookThumbnail>().size(), 1);
    ASSERT_TRUE(tile("8"));
    EXPECT_EQ(tile("8")->data().title, "Tiny Book") << "the title in its package";
    EXPECT_EQ(readFile(inStorage("pupil/books.xml.damaged-1")), "damaged");
}

// The proxy answers the connection check with 503, so the program starts without a connection. A
// tap then makes one further check and, as that fails too, sends no password.
TEST_F(SignIn, WithoutAConnectionATapOnSignInLooksForTheServiceAgain) {
    proxy.answer("^/$", "", 503);
    restart();
    // The start has made its own check, so only the increase tells what the tap did.
    const qsizetype checks = proxy.requests("^/$").size();
    submit("pupil", "pupil123");
    waitFor([] { return find<NetworkErrorPopup>(); });
    EXPECT_EQ(proxy.requests("^/$").size(), checks + 1);
    EXPECT_TRUE(proxy.requests("authenticate").isEmpty());
    pressButton("OK");

    // No restart here: the same form must find the service once it is back.
    proxy.restore();
    submit("pupil", "pupil123");
    waitFor([] { return tile("7"); });
    EXPECT_EQ(proxy.requests("authenticate").size(), 1);
    EXPECT_FALSE(find<NetworkErrorPopup>());
}

TEST_F(SignIn, EveryRequestOfTheChainShowsTheLoadingIndicatorWhileItRuns) {
    publisher.library.writeBanner(sample::plainPicture(Qt::red));
    const auto expectTheIndicatorUntilItIsAnswered = [this](const QString& pattern) {
        // Waits for a request to be held, looks for the indicator, and lets the request go.
        // Nothing may be held right afterwards, as that would mean a request other than the
        // expected one was caught.
        waitFor([this] { return proxy.isHolding(); });
        advance(A_WHILE);
        EXPECT_TRUE(find<BookshelfLoadingPopup>()) << qPrintable(pattern);
        proxy.release(pattern);
        EXPECT_FALSE(proxy.isHolding()) << "another request than " << qPrintable(pattern) << " was held";
    };

    // Set before the launch, because the check is the first request the program sends.
    proxy.hold("^/$");
    launch();
    expectTheIndicatorUntilItIsAnswered("^/$");
    waitFor([] { return find<LoginPopup>(); });
    EXPECT_FALSE(find<BookshelfLoadingPopup>()) << "the form waits for the user";

    // A tap without a connection checks it again first.
    proxy.answer("^/$", "", 503);
    restart();
    // The order in which the requests are expected. The banner is the third, and the chain is
    // split there because it waits for the user.
    const QStringList chain{"^/$", "authenticate", "api/banner", "usertype", "profile", "index"};
    for (const QString& pattern : chain)
        proxy.hold(pattern);
    submit("teacher", "teacher123");
    // The connection check, the sign-in and the banner; after these the indicator must give way to
    // the banner.
    for (const QString& pattern : chain.first(3))
        expectTheIndicatorUntilItIsAnswered(pattern);
    waitFor([] { return find<ExplanationsAdsPopup>(); });
    EXPECT_FALSE(find<BookshelfLoadingPopup>()) << "the banner waits for the user";
    advance(A_WHILE);
    pressButton(TaveloTheme::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    // Closing the banner starts the remaining three: the kind of user, the profile and the list.
    for (const QString& pattern : chain.sliced(3))
        expectTheIndicatorUntilItIsAnswered(pattern);
    waitFor([] { return tile("7"); });
    EXPECT_FALSE(find<BookshelfLoadingPopup>());

    proxy.restore();
    proxy.hold("authenticate");
    logOut();
    // A refused password ends the chain at its second request, and the indicator must be gone when
    // the message comes.
    submit("teacher", "wrong");
    expectTheIndicatorUntilItIsAnswered("authenticate");
    waitFor([] { return find<InvalidLoginPopup>(); });
    EXPECT_FALSE(find<BookshelfLoadingPopup>());
}

TEST_F(SignIn, TheLoadingIndicatorStandsClearOfTheFormOnAPlateOfItsOwn) {
    // Whether the frame a few pixels around the object shows one colour, and so nothing of what lies behind.
    const auto standsAlone = [](const DisplayObject* object) {
        // The box is in window units and the screenshot in device pixels, so position and size are
        // scaled by the ratio first. With a ratio of 2, a box at 100 starts at pixel 200. The
        // frame is then rounded outwards and widened by 4 pixels, to run outside the object.
        const QImage screen = screenshot();
        const QRect frame = QRectF(boxOf(object).topLeft() * screen.devicePixelRatio(),
                                   boxOf(object).size() * screen.devicePixelRatio())
                                .toAlignedRect()
                                .adjusted(-4, -4, 4, 4);
        const QRgb first = screen.pixel(frame.topLeft());
        // `QRect::right` and `QRect::bottom` are the last pixels inside the rectangle, so both
        // loops include them.
        for (int x = frame.left(); x <= frame.right(); ++x) {
            for (const int y : {frame.top(), frame.bottom()}) {
                if (screen.pixel(x, y) != first)
                    return false;
            }
        }
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (const int x : {frame.left(), frame.right()}) {
                if (screen.pixel(x, y) != first)
                    return false;
            }
        }
        return true;
    };

    // The language changes the length of the lines and the theme their colours, so the four pairs
    // are checked one by one.
    for (const QString theme : {"orange", "green"}) {
        for (const QString language : {"al", "en"}) {
            start(theme, language);
            // Drops the holds of the round before, ahead of setting this round's.
            proxy.restore();
            proxy.hold("authenticate");
            proxy.hold("usertype");
            submit("pupil", "pupil123");
            // The indicator is looked at twice: over the form while the password is checked, and
            // over the shelf once the form has gone.
            for (const QString step : {"authenticate", "usertype"}) {
                waitFor([this] { return proxy.isHolding(); });
                advance(A_WHILE);
                const auto* indicator = find<BookshelfLoadingPopup>();
                ASSERT_TRUE(indicator) << qPrintable(step);
                EXPECT_EQ(bool(find<LoginPopup>()), step == "authenticate");
                for (const Label* line : findAll<Label>(indicator))
                    EXPECT_TRUE(standsAlone(line)) << qPrintable(theme + ' ' + language + ' ' + step);
                for (const Spinner* spinner : findAll<Spinner>(indicator))
                    EXPECT_TRUE(standsAlone(spinner)) << qPrintable(theme + ' ' + language + ' ' + step);
                proxy.release(step);
            }
            waitFor([] { return tile("7"); });
        }
    }
}

// The list of books breaks off half-way, after the user was accepted.
TEST_F(SignIn, AFailedStepShowsTheNetworkMessageAndLeavesAShelfThatWorks) {
    proxy.cutShort("index");
    submit("pupil", "pupil123");
    expectTheNetworkMessageAndAShelfThatWorks();
}

TEST_F(SignIn, AListOfMoreBooksThanTheBuildTakesShowsTheNetworkMessageAndNoTile) {
    // The program is restarted after the limit is set, so that it runs with the new value.
    build.maxListedBooks = 2;
    restart();
    // Three books are one more than allowed. The whole list is refused; it is not shortened to
    // two.
    proxy.answer("index", R"([{"id": 1}, {"id": 2}, {"id": 3}])");
    submit("pupil", "pupil123");
    waitFor([] { return find<NetworkErrorPopup>(); });
    EXPECT_FALSE(find<BookThumbnail>());
    expectTheNetworkMessageAndAShelfThatWorks();

    // Exactly the limit is still accepted.
    proxy.answer("index", R"([{"id": 1}, {"id": 2}])");
    logOut();
    signIn();
    EXPECT_EQ(findAll<BookThumbnail>().size(), 2);
}

TEST_F(SignIn, AServiceThatTakesTheConnectionAndSaysNothingStrandsNobody) {
    using namespace std::chrono_literals;
    // Shortened so that the test need not wait long. The connection check has a limit of its own,
    // apart from the other requests.
    build.connectionCheckSilence = 400ms;
    build.requestSilence = 600ms;
    // Stores the password and a book while the service still answers; the offline sign-in below
    // needs both.
    signIn("pupil");
    transfer("7");

    // Without a connection the form signs in offline.
    proxy.hold("^/$");
    restart();
    submit("pupil", "pupil123");
    waitFor([] { return tile("7"); });
    EXPECT_FALSE(find<LoginPopup>());

    // Now the check succeeds and only the list stays silent, so the user is past the form when the
    // network message comes.
    proxy.restore();
    proxy.hold("index");
    restart();
    submit("pupil", "pupil123");
    expectTheNetworkMessageAndAShelfThatWorks();
}

// A small piece arrives every 200 ms, which is shorter than both silences of 400 and 600 ms, so
// neither runs out. Only the deadline of 1500 ms can end such a request.
TEST_F(SignIn, AServiceThatTricklesIsGivenUpAtTheDeadline) {
    using namespace std::chrono_literals;
    build.connectionCheckSilence = 400ms;
    build.requestSilence = 600ms;
    build.requestDeadline = 1500ms;

    // A connection check that never ends finds no connection, and the form comes.
    proxy.trickle("^/$", 200ms);
    restart();
    EXPECT_TRUE(find<LoginPopup>());

    proxy.restore();
    proxy.trickle("index", 200ms);
    restart();
    submit("pupil", "pupil123");
    waitFor([] { return find<BookshelfLoadingPopup>(); });
    expectTheNetworkMessageAndAShelfThatWorks();
}

// Separates two failures that look alike to the user: a password the service refuses, and a
// service that gave no usable answer. Only the second falls back on the stored password.
TEST_F(SignIn, ASignInThatDoesNotReachTheServiceGoesOnOfflineWithWhatWasTyped) {
    using namespace std::chrono_literals;
    build.requestSilence = 600ms;
    restart();
    signIn("pupil");
    transfer("7");
    logOut();

    // The service answers here, so the message is the one for a wrong login. The stored password
    // outlasts this, as the offline sign-ins below still succeed.
    submit("pupil", "wrong");
    waitFor([] { return find<InvalidLoginPopup>(); });
    pressButton("OK");
    EXPECT_FALSE(find<InvalidLoginPopup>());

    // Each by name: GCC 12 hands a lambda or a loop that calls through a member pointer a wrong `this`.
    const std::function<void()> faults[] = {
        [this] { proxy.cutShort("authenticate"); }, [this] { proxy.hold("authenticate"); },
        // What a school network's login page answers in the service's place.
        [this] { proxy.answer("authenticate", "<html><body><form action='/portal'>Sign in to the network"); }};
    for (const std::function<void()>& fault : faults) {
        // Clears the last fault before the next is set, so that each round meets one fault alone.
        proxy.restore();
        fault();
        // Without an answer from the service the typed password is compared with the stored one.
        // They differ, so the form stays.
        submit("pupil", "not what was stored");
        waitFor([] { return find<NetworkErrorPopup>(); });
        pressButton("OK");
        EXPECT_TRUE(find<LoginPopup>());
        EXPECT_FALSE(find<InvalidLoginPopup>());

        // The right password opens the offline shelf, and the network message lies over it to say
        // why.
        submit("pupil", "pupil123");
        waitFor([] { return tile("7") && find<NetworkErrorPopup>(); });
        EXPECT_FALSE(find<LoginPopup>());
        EXPECT_FALSE(find<InvalidLoginPopup>());
        EXPECT_TRUE(findLabel("Endrit Gjoka"));
        // Closes the message and logs out, so that the next round starts from the form again.
        pressButton("OK");
        logOut();
    }
}

// Starts on the shelf, signed in. The short silence is set before the restart, and lets a held
// request fail within 600 ms.
struct BackFromABook : ReadingTest {
    BackFromABook() {
        using namespace std::chrono_literals;
        publisher.publish("7");
        build.requestSilence = 600ms;
        restart();
        signIn("pupil");
    }
};

// Going back to the shelf signs in again without the form. If that fails, the user keeps name and
// shelf from what is stored and is not sent back to the form.
TEST_F(BackFromABook, ASilentSignInThatDoesNotReachTheServiceShowsTheOfflineShelf) {
    const std::function<void()> faults[] = {[this] { proxy.cutShort("authenticate"); },
                                            [this] { proxy.hold("authenticate"); }};
    for (const std::function<void()>& fault : faults) {
        // The book is opened before the fault is set. In the second round it comes from the
        // offline shelf that the first round left.
        openBook("7");
        proxy.restore();
        fault();
        goToShelf();
        waitFor([] { return find<NetworkErrorPopup>(); });
        EXPECT_FALSE(find<LoginPopup>());
        EXPECT_FALSE(find<InvalidLoginPopup>());
        EXPECT_TRUE(findLabel("Endrit Gjoka"));
        pressButton("OK");
    }
}

// Leaves the shelf by its close button while one request after another is held, and then checks
// that the book still saves and the shelf still loads.
TEST_F(BackFromABook, TheShelfsCloseLeadsBackToTheBookWhileAnyStepOfTheSignInWaits) {
    const QString drawings = inStorage("pupil/7/data/drawings.dat");
    // Adds up the lines of the pages in the stored drawings; a file that holds no JSON list counts
    // as 0.
    const auto strokes = [&] {
        qsizetype count = 0;
        for (const QJsonValue page : QJsonDocument::fromJson(readFile(drawings)).array())
            count += page["lines"].toArray().size();
        return count;
    };
    // Besides the popups this checks the exit status, because the same button ends the program
    // when no book lies behind the shelf.
    const auto expectTheBook = [this](const QString& step) {
        EXPECT_FALSE(find<BookshelfPopup>()) << qPrintable(step);
        EXPECT_FALSE(find<BookshelfLoadingPopup>()) << qPrintable(step);
        EXPECT_TRUE(findButton(TaveloTheme::BOOKSHELF_BUTTON)) << qPrintable(step);
        EXPECT_FALSE(desktop.exitStatus) << qPrintable(step);
    };
    openBook("7");

    // The banner is missing from these steps, as it is not asked for on the way back.
    for (const QString step : {"^/$", "authenticate", "usertype", "profile", "index"}) {
        proxy.restore();
        proxy.hold(step);
        pressButton(TaveloTheme::BOOKSHELF_BUTTON);
        // The button must be pressed while the request is under way, so the test waits for it to
        // be held.
        waitFor([this] { return proxy.isHolding(); });
        EXPECT_TRUE(find<BookshelfLoadingPopup>()) << qPrintable(step);
        pressButton("Exit");
        ASSERT_FALSE(find<BookshelfPopup>()) << qPrintable(step);
        expectTheBook(step);
        // What the service still sends for the shelf that was left shows nothing over the book.
        proxy.restore();
        // Gives a late answer time to arrive; it belongs to a shelf that is gone and must not
        // bring up a message.
        advance(A_WHILE);
        expectTheBook(step);
        EXPECT_FALSE(find<NetworkErrorPopup>()) << qPrintable(step);
        EXPECT_FALSE(find<InvalidLoginPopup>()) << qPrintable(step);
    }

    // After five abandoned visits, one complete round shows that nothing of them is left behind.
    choosePen(TaveloTheme::PEN_FREE_BUTTON2);
    drag(onPage(Side::Left, 0.2, 0.7), onPage(Side::Left, 0.6, 0.7));
    goToShelf();
    EXPECT_EQ(strokes(), 1) << "the book saved its stroke as it was left";
    EXPECT_TRUE(findLabel("Endrit Gjoka"));
    EXPECT_FALSE(find<NetworkErrorPopup>());

    // Without a connection the shelf holds what was downloaded, and a later sign-in from the form goes all the way.
    openBook("7");
    // The connection check fails this time, so the shelf comes from storage and no message is
    // expected.
    proxy.answer("^/$", "", 503);
    goToShelf();
    EXPECT_TRUE(tile("7")->downloaded());
    EXPECT_TRUE(findLabel("Endrit Gjoka"));
    proxy.restore();
    logOut();
    signIn("pupil");
    EXPECT_TRUE(tile("7")->downloaded());
    EXPECT_TRUE(findLabel("Endrit Gjoka"));
}

TEST_F(SignIn, LinksOpenInTheBrowserAndExitQuits) {
    // The register text is one label, tapped at two places 150 apart.
    const Label* line = find<Label>([](const Label& label) { return label.text().contains("Register"); });
    tap(boxOf(line).topLeft() + QPointF(20, 10));
    tap(boxOf(line).topLeft() + QPointF(170, 10));
    signIn();
    pressButton("Portal");
    chooseFromUserMenu("Help");
    chooseFromUserMenu("Reset");
    // Read from the settings, so the expected address follows the build that runs.
    const QUrl portal(settings().portalUrl);
    EXPECT_EQ(desktop.opened, (QList{QUrl(proxy.url() + "/register"), portal, portal}));

    // With no book open the button ends the program, from the shelf here and from the form after
    // the restart.
    pressButton("Exit");
    EXPECT_EQ(desktop.exitStatus, 0);
    restart();
    pressButton("Exit");
    EXPECT_EQ(desktop.exitStatus, 0);
}

} // namespace
} // namespace tavelo::test
