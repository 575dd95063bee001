/*
 * Uploads explanations as a teacher and checks who can list, fetch and rate them, and what is kept
 * in the state folder. The helpers build the URL-encoded form by hand, so the tests decide exactly
 * which bytes arrive. Ids count up from 1 in the order of the uploads, and several expectations
 * rest on that. Some checks look past the service, at the stored ratings or at the folder itself.
 */
#include "service/Explanations.h"
#include "service/ServiceTest.h"

namespace tavelo::test {
namespace {

struct ServiceExplanations : ServiceTest {
    ServiceExplanations() {
        publish("7", "1.0.0", {});
        publish("8", "1.0.0", {});
        signIn("teacher");
    }

    // Gives the two form fields of one attachment, with a leading "&" so that it can follow any
    // other field. For number 1, "a.dat" and the default bytes it is
    // "&file_1_name=a.dat&file_1_binary=W10%3D", where "W10=" is the Base64 of "[]". Its "=", like
    // any "+" or "/", has to be escaped to survive the form.
    static QByteArray file(int number, const QString& name, const QByteArray& bytes = "[]") {
        const QByteArray field = "&file_" + QByteArray::number(number);
        return field + "_name=" + encoded(name) + field + "_binary=" + bytes.toBase64().toPercentEncoding();
    }

    /// Titled after its sharing.
    QString share(const QByteArray& sharing) {
        const QByteArray form = "book_id=7&title=" + sharing + "&sharing=" + sharing + file(1, "annotations.dat");
        // A refused upload has no id and gives "0".
        return QString::number(api("/explainations", form).object()["id"].toInt());
    }

    QStringList titles(const QString& book = "7") { return column(api("/explainations/" + book).array(), "title"); }

    service::Explanations stored{path("state")};
};

TEST_F(ServiceExplanations, AnUploadComesBackUnchangedAfterARestart) {
    // In Base64 the sound is all "+" and "/".
    const QList<service::Attachment> files = {{"zë i ri+#?&=%41.mp3", QByteArray("\xfb\xff\xbf").repeated(500'000)},
                                              {".empty", ""},
                                              {"annotations.dat", "[]"}};
    // In a form "+" stands for a space and "%2B" for a plus, so the title arrives as "Uji + ë".
    // The description holds a line break and an "&".
    QByteArray form = "book_id=7&title=Uji+%2B+%C3%AB&description=a%0Ab%26c&sharing=school";
    int number = 0;
    // The first file is sent again as number 4. The content below still has three entries, so a
    // repeated name with the same bytes is stored once.
    for (const auto& [name, bytes] : files + files.first(1))
        form += file(++number, name, bytes);
    ASSERT_EQ(api("/explainations", form).status, 200);

    restart();
    signIn("pupil");
    const QJsonObject listed{{"id", 1},
                             {"title", "Uji + ë"},
                             {"description", "a\nb&c"},
                             {"professor", "Mimoza Çela"},
                             {"school", "Shkolla “Ylberi”"}};
    EXPECT_EQ(api("/explainations/7").array(), QJsonArray{listed});
    EXPECT_EQ(titles("8"), QStringList());
    const QStringList urls = column(api("/explainations/1/content").object()["1.0.0"], "url");
    ASSERT_EQ(urls.size(), files.size());
    // The addresses come in the order of the upload, not sorted by name.
    for (qsizetype i = 0; i < urls.size(); ++i) {
        EXPECT_EQ(urls[i].section("/1.0.0/", -1), QString(encoded(files[i].name)));
        EXPECT_TRUE(get(urls[i]).body == files[i].bytes) << qPrintable(files[i].name);
    }

    signIn("teacher");
    // Numbering goes on after the restart instead of reusing id 1.
    EXPECT_EQ(share("me"), "2");
}

TEST_F(ServiceExplanations, TheSharingDecidesWhoListsFetchesAndRates) {
    library.writeAccounts(sample::sampleAccounts() +
                          QList<sample::Account>{{.username = "other", .password = "other123", .school = "Another"},
                                                 {.username = "tutor", .password = "tutor123", .type = "professor"}});
    // The entries of the braced list are evaluated from left to right, so "me" gets id 1, "school"
    // 2 and "all" 3.
    const QMap<QString, QString> ids{{"me", share("me")}, {"school", share("school")}, {"all", share("all")}};
    // Having no school is not a school that the tutor and the reader share.
    signIn("tutor");
    share("school");

    const std::pair<QString, QStringList> audiences[] = {
        {"teacher", {"me", "school", "all"}}, {"pupil", {"school", "all"}}, {"other", {"all"}}, {"reader", {"all"}}};
    for (const auto& [user, visible] : audiences) {
        signIn(user);
        EXPECT_EQ(titles(), visible) << qPrintable(user);
        for (const auto& [sharing, id] : ids.asKeyValueRange()) {
            SCOPED_TRACE(qPrintable(user + ' ' + sharing));
            // What a user may not see answers 404, the same as an id that does not exist.
            const int status = visible.contains(sharing) ? 200 : 404;
            EXPECT_EQ(api("/explainations/" + id + "/content").status, status);
            EXPECT_EQ(get(host + "/files/" + token + "/explanations/" + id + "/1.0.0/annotations.dat").status, status);
            EXPECT_EQ(api("/explainations/" + id + "/rate", "stars=3").status, status);
        }
    }
    // The reader, who signed in last, may fetch explanation 3 but not 1. The escaped slashes try
    // to climb from the one to the other.
    const QString detour = "/explanations/3/1.0.0/..%2F..%2F1%2Ffiles%2Fannotations.dat";
    EXPECT_EQ(get(host + "/files/" + token + detour).status, 404);
}

TEST_F(ServiceExplanations, ARefusedUploadLeavesNothing) {
    const QByteArray head = "book_id=7&title=T&sharing=all";
    const QByteArray good = file(1, "a.dat");
    // Each form has one fault. Where a good file comes first, it must not stay behind when the
    // second is refused. In "AA+A" the unescaped "+" becomes a space, which is not Base64.
    QList<std::pair<QByteArray, int>> forms = {
        {head, 400},
        {"title=T&sharing=all" + good, 400},
        {"book_id=9&title=T&sharing=all" + good, 404},
        {"book_id=7&title=&sharing=all" + good, 400},
        {"book_id=7&title=T&sharing=world" + good, 400},
        {head + good + "&file_2_name=b", 400},
        {head + good + "&file_2_binary=AAAA", 400},
        {head + good + "&file_2_name=b&file_2_binary=AA+A", 400},
    };
    // The last name has 200 characters but takes 400 bytes in UTF-8, more than the 255 that common
    // file systems allow.
    for (const QString& name : QStringList{"", ".", "..", "../x", "/x", "a\\b", "a\nb", QString(200, u'ë')})
        forms.append({head + good + file(2, name), 400});
    for (const auto& [form, status] : forms)
        EXPECT_EQ(api("/explainations", form).status, status) << form.constData();

    signIn("pupil");
    EXPECT_EQ(api("/explainations", head + good).status, 403);
    // The folder itself must not have been created, neither by a refusal nor by signing in.
    EXPECT_FALSE(QFile::exists(path("state")));
}

TEST_F(ServiceExplanations, AnUploadThatCannotBeStoredFails) {
    // The state folder cannot be created while a file has its name.
    writeFile(path("state"), "a file is in the way");
    EXPECT_EQ(api("/explainations", "book_id=7&title=T&sharing=all" + file(1, "a.dat")).status, 500);
}

TEST_F(ServiceExplanations, EachUserHasOneRatingAndItIsKept) {
    const QString rate = "/explainations/" + share("all") + "/rate";
    EXPECT_EQ(api(rate, "stars=5").status, 200);
    // The teacher's rating has to be read back from the state folder, or the pupil's would replace
    // it.
    restart();
    signIn("pupil");
    EXPECT_EQ(api(rate, "stars=1").status, 200);
    EXPECT_EQ(api(rate, "stars=4").status, 200);
    for (const char* form : {"stars=0", "stars=6", "stars=2.5", "stars=", "other=3"})
        EXPECT_EQ(api(rate, form).status, 400) << form;
    EXPECT_EQ(api("/explainations/2/rate", "stars=4").status, 404);

    // The pupil's 4 has taken the place of the 1, and the refused forms have changed nothing.
    EXPECT_EQ(stored.ratings(1), (QMap<QString, int>{{"pupil", 4}, {"teacher", 5}}));
}

} // namespace
} // namespace tavelo::test
