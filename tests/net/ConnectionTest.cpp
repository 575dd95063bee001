/*
 * Runs the connection against a local publisher and checks the events that come back, the requests
 * that went out and the files and secrets left behind. The proxy in front of the publisher can
 * replace, hold, cut short or flood an answer, chosen by a pattern on the address. Requests finish
 * later through the event loop, so a test starts one and then takes its outcome before it looks at
 * disk, secrets or reply. A test that ends by finding no event left over proves that nothing else
 * was reported.
 */
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "net/TaveloConnection.h"
#include "service/Explanations.h"
#include "support/Publisher.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace tavelo::test {
namespace {

using E = TaveloEvent;

// Members are built in order of declaration: the proxy belongs to the publisher, and the
// connection takes the proxy's address, so neither can move up.
struct Connection : RuntimeTest {
    Publisher publisher{path("publisher")};
    Proxy& proxy = publisher.proxy;
    TaveloConnection connection{proxy.url(), settings().connectionCheckSilence, settings().maxListedBooks};
    const QString books = inStorage("books");

    QStringList heard;
    QList<double> progress;
    // Overwritten by every event recorded in heard and null when that event has no payload, so
    // read it right after the outcome() it belongs to.
    QJsonValue reply;

    Connection() {
        for (const EventType type :
             {E::NET_IO_ERROR, E::NET_SECURITY_ERROR, E::NET_DISK_ERROR, E::NET_INVALID_LOGIN, E::NET_AUTHENTICATED,
              E::NET_GET_USER_TYPE, E::NET_GET_USER_PROFILE, E::NET_GET_AVAILABLE_BOOKS, E::NET_CONNECTION_AVAILABLE,
              E::NET_CONNECTION_NOT_AVAILABLE, E::NET_GET_EXPLANATIONS, E::NET_GET_EXPLANATIONS_CONTENT,
              E::NET_GET_EXPLANATIONS_CONTENT_COMPLETE, E::NET_GET_EXPLANATIONS_RATE_COMPLETE, E::NET_BOOK_COMPLETE,
              E::NET_BOOK_UPDATE_COMPLETE, E::NET_COVER_DOWNLOADED, E::NET_UPLOAD_EXPLANATIONS}) {
            connection.addEventListener(type, &connection, [this](const TaveloEvent& event) {
                heard.append(QLatin1String(event.type().name().data()));
                reply = event.hasObject() ? event.object<ReplyPayload>().reply : QJsonValue();
            });
        }
        // Progress has a list of its own. In heard it would be taken by outcome() as the end of a
        // transfer.
        connection.addEventListener(E::NET_BOOK_PROGRESS, &connection, [this](const TaveloEvent& event) {
            progress.append(event.object<ProgressPayload>().percent);
        });
        // Static, so it outlives the fixture and is set anew for each test. The explanation files
        // are later looked for below this folder.
        FileBrowser::dataPath = "user/7/";
    }

    // Takes the oldest event, not the newest, and leaves the rest for the next call. An unexpected
    // extra event therefore shows up as a wrong outcome further on. The result is empty if the
    // wait ends with nothing heard.
    QString outcome() {
        waitFor([this] { return !heard.isEmpty(); });
        return heard.isEmpty() ? QString() : heard.takeFirst();
    }

    // The assertion inside leaves only this helper. If the sign-in fails, the test is marked as
    // failed but carries on after the call.
    void signIn(const QString& user = "teacher") {
        connection.login({user, Publisher::passwordOf(user)});
        ASSERT_EQ(outcome(), "netAuthenticated");
    }

    SecretStore::Items stored() {
        SecretStore::Items items;
        // The callback fills a local by reference, so this counts on read() calling it before it
        // returns.
        runtime.secrets().read(&runtime, [&](const SecretStore::Items& read) { items = read; });
        return items;
    }

    /// Has the service list these local paths, by version. Each file holds its own path.
    void list(const QStringList& localPaths, QJsonObject members = {}) {
        for (const QString& localPath : localPaths) {
            // Hex keeps spaces, dots and non-ASCII letters of the path out of both the address and
            // the pattern.
            const QString name = "/made-up/" + localPath.toUtf8().toHex();
            // The end anchor matters because one path can begin another: the name made from
            // ".../files/x" is a prefix of the one made from ".../files/x/y", and would answer for
            // it too.
            proxy.answer(name + '$', localPath.toUtf8());
            // The leading slash makes an empty section 0, so "/7/1.0.1/page" has "7" as section 1
            // and "1.0.1" as section 2.
            const QString version = localPath.section('/', 2, 2);
            // A version not seen before gives an empty array, and one seen before is extended.
            // Paths of one version thus gather under one key, in the order given.
            members[version] = members[version].toArray()
                               << QJsonObject{{"url", proxy.url() + name}, {"local_path", localPath}};
        }
        // The same list serves a full download and an update. A later call takes the place of the
        // earlier list.
        proxy.answer("/api/book/(content|update)/", QJsonDocument(members).toJson());
    }
};

TEST(Versions, CompareAsNumbersOverThePartsOfTheFirst) {
    // The first argument decides how many parts count: "1.0" against "1.0.5" stops after two equal
    // parts and gives 0, while the reverse gives 1. Swapping the arguments is therefore not the
    // same as flipping the sign. Parts compare as numbers, which puts 1.0.10 after 1.0.9.
    const std::tuple<QString, QString, int> cases[] = {
        {"1.0.0", "1.0.1", -1}, {"1.0.10", "1.0.9", 1}, {"2.0.0", "10.0.0", -1}, {"1.0", "1.0.5", 0},
        {"1.0.5", "1.0", 1},    {"1.2.3", "1.2.3", 0},  {"1.x.1", "1.0.0", 1},
    };
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(TaveloDownloader::compareVersions(a, b), order) << qPrintable(a + " against " + b);
}

TEST_F(Connection, AnyPageIsAConnectionAndAnErrorStatusIsNone) {
    connection.checkInternetConnection();
    EXPECT_EQ(outcome(), "netConnectionAvailable");
    // The pattern matches the bare root only. A page does arrive here, and it is the status 503
    // that makes it count as no connection.
    proxy.answer("^/$", "<html>", 503);
    connection.checkInternetConnection();
    EXPECT_EQ(outcome(), "netConnectionNotAvailable");
}

TEST_F(Connection, PasswordsAndTokensArriveUnchangedAndAreStoredOnlyByChoice) {
    const QString user = "zoë &co";
    // Each special character would change if it were sent raw or decoded twice: "+" would become a
    // space, "&" and "=" would split the field, "#" would end an address and "%41" would turn into
    // "A".
    const QString password = "a+b&c=d#e f%41";
    publisher.library.writeAccounts({{user, password}});
    const SecretStore::Items saved{{"save", "\1"}, {"user", user.toUtf8()}, {"password", password.toUtf8()}};

    connection.login({user, password, true});
    EXPECT_EQ(outcome(), "netAuthenticated");
    EXPECT_EQ(stored(), saved);

    // A refused sign-in changes neither the stored items, even with saving switched off, nor the
    // session: the request after it still succeeds with the earlier token.
    connection.login({user, "wrong", false});
    EXPECT_EQ(outcome(), "netInvalidLogin");
    EXPECT_EQ(stored(), saved);
    connection.requestUserType();
    EXPECT_EQ(outcome(), "netGetUserType");

    proxy.answer("authenticate", R"({"token": "x+y&z=#", "more": 1})");
    connection.login({user, password, false});
    EXPECT_EQ(outcome(), "netAuthenticated");
    // A successful sign-in without saving removes the stored user and password and leaves just the
    // flag, one zero byte. It is built by length because a "\0" literal would give an empty array.
    EXPECT_EQ(stored(), (SecretStore::Items{{"save", QByteArray(1, 0)}}));
    connection.requestUserType();
    // The token is made up, so what the service answers is of no interest. The wait only makes
    // sure that the request has gone out.
    outcome();
    EXPECT_EQ(proxy.requests().last().target, "/api/usertype?token=x%2By%26z%3D%23");
}

TEST_F(Connection, OnlyTheServiceTurnsASignInAwayAndOneThatCannotReachItFailsAsAnyOther) {
    using namespace std::chrono_literals;
    // Has to be lowered before the requests start, so that the held one gives up after 300 ms.
    HttpRequest::SILENCE_LIMIT = 300ms;
    // The failures are functions because each must be set up after the proxy is restored. Status
    // and body both count: an error in JSON is a refusal with 403 but a failure of the service
    // with 503, and a page of HTML is no answer of the service at all.
    const std::tuple<const char*, std::function<void()>, QString> cases[] = {
        {"cut short", [&] { proxy.cutShort("authenticate"); }, "netIoError"},
        {"never answered", [&] { proxy.hold("authenticate"); }, "netIoError"},
        {"a service that is down", [&] { proxy.answer("authenticate", R"({"error": "down"})", 503); }, "netIoError"},
        {"refused", [&] { proxy.answer("authenticate", R"({"error": "no"})", 403); }, "netInvalidLogin"},
        {"a network's own login page", [&] { proxy.answer("authenticate", "<html><form>Sign in to the network"); },
         "netIoError"},
    };
    for (const auto& [what, failure, event] : cases) {
        SCOPED_TRACE(what);
        // Without this the failure of the previous case would still be in force.
        proxy.restore();
        failure();
        connection.login({"teacher", Publisher::passwordOf("teacher"), true});
        EXPECT_EQ(outcome(), event);
        EXPECT_FALSE(connection.isAuthenticated());
        // Saving was asked for each time, yet nothing may be stored before the service has
        // accepted the password.
        EXPECT_EQ(stored(), SecretStore::Items());
    }
    proxy.restore();
    connection.login({"teacher", "wrong", true});
    EXPECT_EQ(outcome(), "netInvalidLogin");
    publisher.service.close();
    connection.login({"teacher", Publisher::passwordOf("teacher"), true});
    EXPECT_EQ(outcome(), "netIoError");
    // One event for each attempt: a second one would still be waiting here.
    EXPECT_EQ(heard, QStringList());
}

TEST_F(Connection, NothingThatNeedsASignInIsSentWithoutOne) {
    connection.requestAvailableBooks();
    signIn();
    connection.logout();
    connection.sendExplanationsContentRating("1", 3);
    connection.requestAvailableBooks();
    // Also serves as a barrier: by the time it succeeds, a request wrongly sent by the calls
    // before it has had its chance to reach the proxy.
    signIn();
    // If the two counts agree, every request was a sign-in. The call before the first sign-in and
    // those after the logout were dropped, and the next check shows that they were dropped without
    // an event.
    EXPECT_EQ(proxy.requests().size(), proxy.requests("authenticate").size());
    EXPECT_EQ(heard, QStringList());
}

TEST_F(Connection, AReplyThatIsNotWhatWasAskedForIsAFailure) {
    // Needed for the requests in the loop, which would be neither sent nor reported without a
    // session. The failed sign-ins there do not end it.
    signIn();
    // Only the service's own JSON can turn a sign-in away.
    const std::pair<QByteArray, QString> cases[] = {{"", "netIoError"},
                                                    {"<html>", "netIoError"},
                                                    {"[1", "netIoError"},
                                                    {"1, 2", "netIoError"},
                                                    {"null", "netIoError"},
                                                    {R"({"error": "no"})", "netInvalidLogin"},
                                                    {R"({"token": ""})", "netInvalidLogin"}};
    for (const auto& [body, signInOutcome] : cases) {
        SCOPED_TRACE(body.constData());
        // The pattern covers the sign-in and the three requests alike. The same body can thus mean
        // a refusal to the one and a mere failure to the others.
        proxy.answer("/api/", body);
        connection.login({"teacher", "teacher123"});
        EXPECT_EQ(outcome(), signInOutcome);
        for (const auto request : {&TaveloConnection::requestUserType, &TaveloConnection::requestUserProfile,
                                   &TaveloConnection::requestAvailableBooks}) {
            (connection.*request)();
            EXPECT_EQ(outcome(), "netIoError");
        }
    }
    proxy.cutShort("index");
    // Whether Qt notices it by itself is a matter of timing.
    for (int attempt = 0; attempt < 30; ++attempt) {
        connection.requestAvailableBooks();
        EXPECT_EQ(outcome(), "netIoError");
    }
}

TEST_F(Connection, ANewerRequestReplacesAnOlderButNeverARatingOrAnUpload) {
    publisher.publish("7");
    signIn();
    const UploadOptions options{"7", "Title", "", "all"};
    writeFile(path("annotations.dat"), "[]");
    service::Explanations explanations(publisher.stateFolder);
    connection.uploadExplanationsForBook(options, {path("annotations.dat")});
    // An accepted upload raises none of the recorded events, so the service's own state is watched
    // instead. Its entry also supplies the id to rate.
    waitFor([&] { return explanations.all().size() == 1; });
    const int id = explanations.all().first().id;

    proxy.hold("usertype|explainations");
    connection.sendExplanationsContentRating(QString::number(id), 4);
    connection.uploadExplanationsForBook(options, {path("annotations.dat")});
    connection.requestUserType();
    // Four requests: the first upload, the rating, the second upload and the user type. Waiting
    // for them makes sure that the last three are really under way, and held, before anything
    // tries to replace them.
    waitFor([this] { return proxy.requests("usertype|explainations").size() == 4; });
    // Replaces the held request for the user type, whose event must not turn up in any later
    // outcome. The book download after it has to leave the rating and the upload alone as well.
    connection.requestUserProfile();
    EXPECT_EQ(outcome(), "netGetUserProfile");
    connection.downloadBook("7", books);
    EXPECT_EQ(outcome(), "netBookComplete");

    // Lets the held requests go on. The rating and the upload both arrive, although three newer
    // requests were made in the meantime.
    proxy.restore();
    EXPECT_EQ(outcome(), "netGetExplanationsRateComplete");
    EXPECT_EQ(explanations.ratings(id).value("teacher"), 4);
    waitFor([&] { return explanations.all().size() == 2; });
    connection.checkInternetConnection();
    EXPECT_EQ(outcome(), "netConnectionAvailable");
}

TEST_F(Connection, VersionsAreLaidOverEachOtherAndAnUpdateTakesOnlyThoseBetween) {
    // The newer page comes first, so the version has to decide which copy wins, not the order of
    // the list. Members that are no versions are passed over, and an "error" of false is no
    // failure, unlike the text used in a later test.
    list({"/7/1.0.1/page ë.jpg", "/7/1.0.0/page ë.jpg", "/7/1.0.0/files/a.xml"},
         {{"error", false}, {"news", QJsonArray{"unknown"}}});
    connection.downloadBook("7", books);
    EXPECT_EQ(outcome(), "netBookComplete");
    // Three files are listed, so each step is a third. The last step is not reported as 3/3 but by
    // the completion event.
    EXPECT_EQ(progress, (QList{1.0 / 3, 2.0 / 3}));
    EXPECT_EQ(readFile(books + "/7/page ë.jpg"), "/7/1.0.1/page ë.jpg");
    EXPECT_EQ(readFile(books + "/7/files/a.xml"), "/7/1.0.0/files/a.xml");

    connection.cancelBook();
    list({"/7/1.0.1/old", "/7/1.0.2/files/a.xml", "/7/1.0.2/b", "/7/1.0.3/b", "/7/1.0.4/b"});
    // The lower version is excluded and the upper included: from 1.0.1 to 1.0.3 takes 1.0.2 and
    // 1.0.3, skips "old" and the "b" of 1.0.4, and lets the "b" of 1.0.3 win.
    connection.updateBookToVersion("7", books, "1.0.1", "1.0.3");
    EXPECT_EQ(outcome(), "netBookUpdateComplete");
    // The page of the first download is still there: an update adds to the folder and does not
    // start it afresh.
    EXPECT_EQ(QDir(books + "/7").entryList(QDir::Files), (QStringList{"b", "page ë.jpg"}));
    EXPECT_EQ(readFile(books + "/7/files/a.xml"), "/7/1.0.2/files/a.xml");
    EXPECT_EQ(readFile(books + "/7/b"), "/7/1.0.3/b");
}

TEST_F(Connection, ATransferThatCannotBeRightFailsAndTouchesNothingElse) {
    // The neighbour that several of the lists and ids below would reach. It is compared at the
    // very end, after all of them have run.
    writeFile(books + "/8/book.xml", "another book");
    const auto expectFailure = [this](const QString& id = "7", const QString& failure = "netIoError") {
        connection.downloadBook(id, books);
        EXPECT_EQ(outcome(), failure) << qPrintable(id);
        connection.cancelBook();
    };

    // The marker and the cover are the reader's to write: a marker that came first would call a half book complete.
    const std::pair<QStringList, QString> lists[] = {{{"/8/1.0.0/book.xml"}, "netIoError"},
                                                     {{"/7/1.0.0/../8/book.xml"}, "netIoError"},
                                                     {{"/7/1.0.0/"}, "netIoError"},
                                                     // Only a full disk is the disk's fault; these are the list's.
                                                     {{"/7/1.0.0/blocked", "/7/1.0.0/blocked/file"}, "netIoError"},
                                                     {{"/7/1.0.0/files/x/y", "/7/1.0.0/files/x"}, "netIoError"},
                                                     {{"/7/1.0.0/" + QString(300, 'n')}, "netIoError"},
                                                     {{"/7/1.0.0" + QString("/deep").repeated(900)}, "netIoError"},
                                                     {{"/7/1.0.0/download.bom"}, "netIoError"},
                                                     {{"/7/1.0.0/files/../download.bom", "/7/1.0.0/a"}, "netIoError"},
                                                     {{"/7/1.0.0/cover.jpg"}, "netIoError"},
                                                     // Each lands where its name says nothing of, so no ".." is taken.
                                                     {{"/7/1.0.0/../7/download.bom"}, "netIoError"},
                                                     {{"/7/1.0.0/files/../../7/cover.jpg"}, "netIoError"},
                                                     {{"/7/1.0.0/files/../a"}, "netIoError"},
                                                     {{"/7/1.0.0/./download.bom"}, "netIoError"}};
    for (const auto& [localPaths, failure] : lists) {
        SCOPED_TRACE(qPrintable(localPaths.join(", ")));
        list(localPaths);
        expectFailure("7", failure);
        EXPECT_FALSE(QFile::exists(books + "/7/download.bom"));
        EXPECT_FALSE(QFile::exists(books + "/7/cover.jpg"));
    }
    list({"/7/1.0.0/a"}, {{"error", "not yours"}});
    expectFailure();
    // An address listed by the service may not point at the reader's own files, even where the
    // local path is in order.
    const QByteArray localFile = R"({"1.0.0": [{"url": "file:///etc/passwd", "local_path": "/7/1.0.0/a"}]})";
    for (const QByteArray& body : QByteArrayList{"", "[]", R"({"1.0.0": []})", localFile}) {
        proxy.answer("content", body);
        expectFailure();
    }
    // As folder names, the first two would stand for the folder of all books, ".." for its parent,
    // and the last for the neighbour's folder.
    for (const char* id : {"", ".", "..", "7/../8"}) {
        connection.downloadBook(id, books);
        connection.cancelBook();
        expectFailure(id);
    }
    EXPECT_EQ(readFile(books + "/8/book.xml"), "another book");
    // The list is empty both for an empty folder and for one that does not exist, so either is
    // accepted. Not even a partial file may stay behind.
    EXPECT_EQ(QDir(books + "/7").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Connection, WhatTheServiceSendsIsHeldInMemoryOnlyWhenItIsSmall) {
    signIn();
    // A list that is longer than any book's is refused before any of its files is asked for.
    QByteArray entries;
    // Runs up to and including the limit, which gives one entry too many. The paths differ and the
    // address is the same for all, so one pattern can catch any request for a file.
    for (int i = 0; i <= MAX_LISTED_FILES; ++i)
        entries += QString(R"({"url":"%1/f","local_path":"/7/1.0.0/%2"},)").arg(proxy.url()).arg(i).toUtf8();
    entries.chop(1);
    proxy.answer("content", R"({"1.0.0":[)" + entries + "]}");
    proxy.hold("^/f$");
    connection.downloadBook("7", books);
    EXPECT_EQ(outcome(), "netIoError");
    EXPECT_TRUE(proxy.requests("^/f$").isEmpty());
    proxy.restore();

    // Spaces inside the brackets keep it a valid, empty JSON array of exactly the size asked for.
    // Size is then the one difference between the list that is refused and the one that is taken,
    // and the limit itself still passes. Needs at least 2 bytes.
    const auto listOf = [](qint64 bytes) { return '[' + QByteArray(bytes - 2, ' ') + ']'; };
    proxy.answer("index", listOf(HttpRequest::MAX_BODY_BYTES + 1));
    connection.requestAvailableBooks();
    EXPECT_EQ(outcome(), "netIoError");
    proxy.answer("index", listOf(HttpRequest::MAX_BODY_BYTES));
    connection.requestAvailableBooks();
    EXPECT_EQ(outcome(), "netGetAvailableBooks");

    // Files go to the disk as they arrive, and come out whole, the cover scrambled on its way.
    QByteArray large(20 << 20, 0);
    // A fixed sequence that looks random, the same on each run. A piece that is lost, repeated or
    // out of place changes the result, which a file of equal bytes would hide.
    std::ranges::generate(large, [n = 0u]() mutable { return char((n = n * 1103515245 + 12345) >> 16); });
    // Five bytes over 3 MiB, so that it does not divide evenly into pieces of a round size and the
    // last one is short.
    const QByteArray cover = large.first((3 << 20) + 5);
    list({"/7/1.0.0/page"});
    // Takes precedence over the answer that list() has just set for the same address.
    proxy.answer("^/made-up/", large);
    connection.downloadBook("7", books);
    EXPECT_EQ(outcome(), "netBookComplete");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 20 MiB.
    EXPECT_TRUE(readFile(books + "/7/page") == large);
    proxy.answer("^/cover$", cover);
    connection.downloadAndSaveBookCover(QUrl(proxy.url() + "/cover"), "7");
    EXPECT_EQ(outcome(), "netCoverDownloaded");
    EXPECT_TRUE(Encrypt::decodeByteArray(readFile(books + "/7/cover.jpg")) == cover);
}

TEST_F(Connection, ADownloadStartsFromAnEmptyFolder) {
    writeFile(books + "/7/stale", "left by a package that was damaged");
    writeFile(books + "/7/files/page", "damaged");
    // Marks the damaged book as complete. The download must neither stop at this marker nor leave
    // it in the new folder.
    writeFile(books + "/7/download.bom", "");
    list({"/7/1.0.0/files/page", "/7/1.0.0/book.xml"});
    connection.downloadBook("7", books);
    EXPECT_EQ(outcome(), "netBookComplete");
    EXPECT_EQ(QDir(books + "/7").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"book.xml", "files"}));
    EXPECT_EQ(readFile(books + "/7/files/page"), "/7/1.0.0/files/page");
}

TEST_F(Connection, AnUpdateThatCannotBeMovedInKeepsTheOldVersionNumber) {
    writeFile(books + "/7/book.xml", "old");
    // A folder with something in it, at the place where the update brings a file "z", so that
    // moving the file in has to fail.
    writeFile(books + "/7/z/in the way", "");
    writeFile(books + "/7..new/left by a killed run", "");
    list({"/7/1.0.1/book.xml", "/7/1.0.1/z"});
    connection.updateBookToVersion("7", books, "1.0.0", "1.0.1");
    EXPECT_EQ(outcome(), "netIoError");
    // Although book.xml is listed first and was fetched, the old one stays when another file
    // cannot be moved. The next update can then start from the old version again.
    EXPECT_EQ(readFile(books + "/7/book.xml"), "old");
    // Leftovers in the "..new" folder of an earlier run must not be moved in along with the
    // update.
    EXPECT_FALSE(QFile::exists(books + "/7/left by a killed run"));
}

TEST_F(Connection, AnUploadIsNotFailedForWhatTheServiceSaysAfterTakingIt) {
    publisher.publish("7");
    signIn();
    writeFile(path("annotations.dat"), "[]");
    for (const Proxy::Length length : {Proxy::Length::Declared, Proxy::Length::Unsaid}) {
        proxy.flood("^/api/explainations\\?", 20 << 20, length);
        // The counter runs on over both rounds, so growth is measured from here. Once it grows,
        // the service has taken the upload and the reply has begun.
        const qint64 sentBefore = proxy.bodyBytesSent();
        connection.uploadExplanationsForBook({"7", "T", "", "all"}, {path("annotations.dat")});
        waitFor([&] { return proxy.bodyBytesSent() > sentBefore; });
        // Read whole, the reply would have failed long before this.
        QTest::qWait(1000);
        EXPECT_EQ(heard, QStringList());
    }
    // What follows a success is ignored, but the status is not: a 500 still fails the upload.
    proxy.answer("^/api/explainations\\?", "", 500);
    connection.uploadExplanationsForBook({"7", "T", "", "all"}, {path("annotations.dat")});
    EXPECT_EQ(outcome(), "netIoError");
}

TEST_F(Connection, AnExplanationMakesTheRoundTripWholeOrNotAtAll) {
    writeFile(inStorage("upload..form-x"), "left by a kill");
    // Built only for what its constructor does, which is to clear away form files left by an
    // earlier run.
    const TaveloConnection nextStart(proxy.url(), settings().connectionCheckSilence, settings().maxListedBooks);
    EXPECT_FALSE(QFile::exists(inStorage("upload..form-x")));
    publisher.publish("7");
    signIn();
    // Longer than a piece of the form, and of a length that Base64 has to pad.
    QByteArray sound = QByteArray::fromHex("00fffefb3e3f") + " + & =";
    // The first six bytes encode to "AP/++z4/", and an unescaped "+" would reach the service as a
    // space. With 12 bytes before the loop and 1,048,576 from it, the length is 1,048,588, one
    // more than a multiple of 3, so the encoding ends in two padding signs.
    for (unsigned i = 0; i < 1u << 20; ++i)
        sound += char(i * 7919 >> 3);
    const QString soundName = "zë + 100% #1.mp3";
    writeFile(path(soundName), sound);
    writeFile(path("bookmarks.dat"), "[1]");

    connection.uploadExplanationsForBook({"7", "T", "", "all"}, {path("missing")});
    EXPECT_EQ(outcome(), "netIoError");
    connection.uploadExplanationsForBook({"7", "Uji & era", "D", "all"}, {path(soundName), path("bookmarks.dat")});
    // Opened anew at each turn to read what the service has written by then.
    waitFor([this] { return !service::Explanations(publisher.stateFolder).all().isEmpty(); });
    EXPECT_TRUE(proxy.requests("explainations")
                    .last()
                    .body.startsWith("book_id=7&title=Uji%20%26%20era&description=D&sharing=all&file_1_name="));

    connection.getExplanationsForBook("7");
    ASSERT_EQ(outcome(), "netGetExplanations");
    const QString id = QString::number(reply[0]["id"].toInt());
    connection.getExplanationsContent(id);
    ASSERT_EQ(outcome(), "netGetExplanationsContent");
    const QJsonObject content = reply.toObject();

    const QString data = inStorage("user/7/data/");
    writeFile(data + "bookmarks.dat", "[0]");
    // Spoils one file of an otherwise good explanation. The first bad case is thus the real
    // content, with a sound that can be fetched and bookmarks that cannot be right.
    proxy.answer("bookmarks.dat", "<html>");
    const auto listing = [](const QString& url) {
        return QJsonObject{{"1.0.0", QJsonArray{QJsonObject{{"url", url}}}}};
    };
    // After the spoilt content come an empty list, an address with no version in it, and a name
    // whose "%2F" decodes to a slash and would lead out of the folder.
    for (const QJsonObject& bad : {content, QJsonObject(), listing(proxy.url() + "/terms"),
                                   listing(proxy.url() + "/1.0.0/..%2Fbookmarks.dat")}) {
        connection.downloadExplanations(bad, id);
        EXPECT_EQ(outcome(), "netIoError");
    }
    // The old bookmarks survive and the sound is absent too: files that did arrive are not put in
    // place unless the whole set is good.
    EXPECT_EQ(readFile(data + "bookmarks.dat"), "[0]");
    EXPECT_FALSE(QFile::exists(data + "files"));
    EXPECT_FALSE(QFile::exists(data + "explanations.dat"));

    proxy.restore();
    connection.downloadExplanations(content, id);
    EXPECT_EQ(outcome(), "netGetExplanationsContentComplete");
    EXPECT_EQ(readFile(data + "bookmarks.dat"), "[1]");
    // It came in with the files, so that no kill can leave them with the id of another.
    EXPECT_EQ(readFile(data + "explanations.dat"), R"({"explanationID":")" + id.toUtf8() + R"("})");
    EXPECT_EQ(readFile(data + "files/" + soundName), sound);
}

} // namespace
} // namespace tavelo::test
