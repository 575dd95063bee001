/*
 * Checks signing in and what a token opens, over HTTP against the running service. Signing in puts
 * a token into the fixture, and later requests carry it, so the tests switch users by signing in
 * again or by assigning the token directly. Refusals are recognised by status 401.
 */
#include "service/ServiceTest.h"

#include <QAuthenticator>
#include <QNetworkReply>

namespace tavelo::test {
namespace {

using ServiceAccounts = ServiceTest;

TEST_F(ServiceAccounts, EachTokenStandsForItsOwnUser) {
    signIn("teacher");
    const QString teachersToken = token;
    signIn("pupil");
    EXPECT_EQ(api("/usertype").object()["type"].toString(), "student");

    signIn("teacher");
    // A second sign-in gives a new token without ending the earlier one.
    EXPECT_NE(token, teachersToken);
    token = teachersToken;
    EXPECT_EQ(api("/usertype").object()["type"].toString(), "professor");
    EXPECT_EQ(api("/profile").object(), QJsonObject({{"firstname", "Mimoza"}, {"lastname", "Çela"}}));
}

TEST_F(ServiceAccounts, OnlyTheExactPasswordSignsIn) {
    const QString username = "zoë+1@example.org";
    const QString password = "a+b&c=d#e f%41";
    // The service is already running here, so it has to notice accounts written after its start.
    library.writeAccounts({{username, password}});
    EXPECT_FALSE(readFile(path("library/accounts.json")).contains(password.toUtf8()));
    int challenges = 0;
    QObject::connect(&network, &QNetworkAccessManager::authenticationRequired, [&] { ++challenges; });

    // The second attempt is what the password becomes if "+" is read as a space, the third what it
    // becomes if "%41" is decoded once more to "A".
    const std::tuple<QString, QString, int> attempts[] = {
        {username, password, 200}, {username, "a b&c=d#e f%41", 401}, {username, "a+b&c=d#e fA", 401},
        {username, "", 401},       {"nobody", password, 401},         {"", "", 401},
    };
    for (const auto& [name, attempt, status] : attempts) {
        const QString query = "?username=" + encoded(name) + "&password=" + encoded(attempt);
        EXPECT_EQ(get(host + "/api/authenticate" + query).status, status) << qPrintable(query);
    }
    // Qt emits the signal when an answer asks for HTTP authentication, so these refusals must be
    // plain 401s.
    EXPECT_EQ(challenges, 0);
}

TEST_F(ServiceAccounts, WithoutAValidTokenOnlyThePagesAreOpen) {
    publish("7", "1.0.0", {{"book.xml", "a"}});
    signIn("teacher");
    // Both values are worked out before the loop overwrites the token. The last one, a character
    // short, is still in place for the file addresses below.
    for (const QString& wrong : {QString(), token.chopped(1)}) {
        token = wrong;
        for (const char* request : {"/usertype", "/profile", "/banner", "/book/index", "/book/content/7",
                                    "/book/update/7", "/explainations/7", "/explainations/1/content"})
            EXPECT_EQ(api(request).status, 401) << request;
        for (const char* request : {"/explainations", "/explainations/1/rate"})
            EXPECT_EQ(api(request, "stars=1").status, 401) << request;
    }
    for (const char* file : {"/books/7/1.0.0/book.xml", "/explanations/1/1.0.0/annotations.dat"})
        EXPECT_EQ(get(host + "/files/" + token + file).status, 401) << file;
    for (const char* page : {"", "/", "/register", "/terms"})
        EXPECT_TRUE(get(host + page).body.contains("<h1>")) << page;
}

} // namespace
} // namespace tavelo::test
