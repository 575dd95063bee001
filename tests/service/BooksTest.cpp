/*
 * Publishes packages into the library while the service runs and checks what the index, the file
 * lists and the file addresses then give to a signed-in pupil. Most checks follow the path of a
 * client: ask for the lists of a book, take the address of each entry, download it and compare the
 * bytes with what was published. The last test restarts the service over the same folders to see
 * which version is out.
 */
#include "filesystem/Encrypt.h"
#include "service/ServiceTest.h"

namespace tavelo::test {
namespace {

struct ServiceBooks : ServiceTest {
    ServiceBooks() { signIn("pupil"); }

    QString lastVersion() { return api("/book/index").array().at(0)[u"last_version"].toString(); }

    // Downloads every entry of one version's list. The key is the path inside the package: section
    // 3 onwards of "/7/1.0.0/files/edited" is "files/edited", since the leading slash makes
    // section 0 empty.
    Files fetch(const QJsonValue& list) {
        Files files;
        for (const QJsonValue entry : list.toArray()) {
            const Answer answer = get(entry[u"url"].toString());
            EXPECT_EQ(answer.status, 200) << qPrintable(entry[u"local_path"].toString());
            files[entry[u"local_path"].toString().section('/', 3)] = answer.body;
        }
        return files;
    }
};

TEST_F(ServiceBooks, TheIndexShowsWhatIsPublishedWhileItRuns) {
    // Asking before anything is published makes sure that an empty index is not held on to.
    EXPECT_EQ(api("/book/index").body, "[]");
    library.publishTinyBook({.id = "9", .title = "Gjuha"}, "1.0.0", Encrypt::ENCRYPTION_KEY);
    // The film and the one byte of book.xml make 2,700,001 bytes, which the index shows as "3MB".
    publish("7", "1.0.0", {{"book.xml", "a"}, {"files/film.flv", QByteArray(2'700'000, 'x')}});
    library.publishTinyBook({.id = "9", .title = "Gjuha e re"}, "1.2.0", Encrypt::ENCRYPTION_KEY);

    const QJsonArray books = api("/book/index").array();
    ASSERT_EQ(column(books, "title"), QStringList({"Gjuha e re", "Tiny Book"}));
    EXPECT_EQ(books[0][u"id"].toInt(), 9);
    EXPECT_EQ(books[0][u"all_versions"].toArray(), QJsonArray({"1.0.0", "1.2.0"}));
    EXPECT_EQ(column(books, "last_version"), QStringList({"1.2.0", "1.0.0"}));
    EXPECT_EQ(column(books, "total_size"), QStringList({"1MB", "3MB"}));
    for (const char* picture : {"small_photo_url", "medium_photo_url"})
        EXPECT_EQ(get(books[0][picture].toString()).body, readFile(path("library/books/9/cover.jpg")));

    const Files update = fetch(api("/book/update/9").object()["1.2.0"]);
    // The new version differs from 1.0.0 in this file alone, so the unchanged cover is not listed.
    EXPECT_EQ(update.keys(), QStringList{"book.xml"});
    EXPECT_TRUE(Encrypt::decodeByteArray(update["book.xml"]).contains("<version>1.2.0<"));
    EXPECT_EQ(api("/book/content/8").status, 404);
}

TEST_F(ServiceBooks, TheBannerHasAPictureOnlyIfTheLibraryHasOne) {
    // The default tells an empty address, which is expected, from a member that is absent.
    EXPECT_EQ(api("/banner").object()["image_url"].toString("missing"), "");
    library.writeBanner();
    const QJsonObject banner = api("/banner").object();
    EXPECT_EQ(get(banner["image_url"].toString()).body, readFile(path("library/banner.jpg")));
    EXPECT_EQ(get(banner["url"].toString()).status, 200);
}

TEST_F(ServiceBooks, ALaterVersionListsWhatDiffersFromTheOneBefore) {
    // The edited file keeps its size and differs in its last byte alone, so neither the size nor
    // the beginning is enough to notice the change.
    const QByteArray page(200'000, 'p');
    publish("7", "1.0.0", {{"book.xml", "1"}, {"files/same", page}, {"files/edited", page + 'a'}});
    publish("7", "1.1.0", {{"book.xml", "2"}, {"files/same", page}, {"files/edited", page + 'b'}, {"files/new", ""}});
    // The edited file returns to its bytes from 1.0.0. It is listed all the same, because the
    // comparison is with 1.1.0.
    publish("7", "1.2.0", {{"book.xml", "3"}, {"files/same", page}, {"files/edited", page + 'a'}, {"files/new", ""}});

    // In the full list book.xml comes last, although it sorts before "files" by name.
    const QJsonObject lists = api("/book/content/7").object();
    EXPECT_EQ(column(lists["1.0.0"], "local_path"),
              QStringList({"/7/1.0.0/files/edited", "/7/1.0.0/files/same", "/7/1.0.0/book.xml"}));
    EXPECT_EQ(fetch(lists["1.1.0"]), Files({{"book.xml", "2"}, {"files/edited", page + 'b'}, {"files/new", ""}}));
    EXPECT_EQ(fetch(lists["1.2.0"]), Files({{"book.xml", "3"}, {"files/edited", page + 'a'}}));
    EXPECT_EQ(api("/book/update/7").object(), lists);
}

TEST_F(ServiceBooks, FilesOfAnyNameAndSizeArriveWhole) {
    QByteArray film;
    // Running numbers make a film without a short repeating pattern, so a lost or swapped piece
    // changes the result.
    for (int i = 0; film.size() < 5'000'000; ++i)
        film += QByteArray::number(i);
    // A second decoding would turn "50%25" into "50%", and "%1" is a placeholder to QString::arg.
    // The names with a leading dot and the empty file must not be dropped either.
    const Files files{{"files/a film.flv", film}, {"files/zë+#?&;.mp3", "a"}, {"50%25 %1/.x..y", "b"}, {"empty", ""}};
    publish("7", "1.0.0", files);
    EXPECT_TRUE(fetch(api("/book/content/7").object()["1.0.0"]) == files);
}

TEST_F(ServiceBooks, AddressesLeadBackTheWayTheRequestCame) {
    publish("7", "1.0.0", {{"book.xml", "a"}});
    // The service still listens on the same port, and only the name in the request changes. The
    // addresses it gives out have to use that name.
    host.replace("127.0.0.1", "localhost");
    EXPECT_TRUE(column(api("/book/content/7").object()["1.0.0"], "url").value(0).startsWith(host + '/'));
}

TEST_F(ServiceBooks, NoAddressLeadsOutOfAPackage) {
    publish("7", "1.0.0", {{"files/page", "a"}});
    // Written straight into the folder without the publishing step, so no address may reach it.
    writeFile(library.packageFolder("7", "1.0.0-draft") + "/book.xml", "not published");
    const QString secret = path("library/accounts.json");
    ASSERT_TRUE(QFile::link(secret, library.packageFolder("7", "1.0.0") + "/link"));
    ASSERT_TRUE(QFile::link(path("library"), library.packageFolder("7", "1.0.0") + "/folder"));

    // The two links lie in a published package but are not listed as part of it.
    EXPECT_EQ(column(api("/book/content/7").object()["1.0.0"], "local_path"), QStringList{"/7/1.0.0/files/page"});
    const QStringList escapes = {"7/1.0.0/../../../accounts.json",
                                 "7/1.0.0/%2E%2E%2F..%2F..%2Faccounts.json",
                                 "7/1.0.0/" + secret,
                                 "7/../../accounts.json",
                                 "../../library/accounts.json",
                                 "7/1.0.0/link",
                                 "7/1.0.0/folder/accounts.json",
                                 "7/1.0.0-draft/book.xml",
                                 "7/1.0.0/../1.0.0-draft/book.xml",
                                 "7/1.0.0/files/page%00.jpg",
                                 "7/1.0.0/files"};
    for (const QString& escape : escapes)
        EXPECT_EQ(get(host + "/files/" + token + "/books/" + escape).status, 404) << qPrintable(escape);
}

TEST_F(ServiceBooks, AHeldUpdateComesOutAfterAWholeDownloadAndStaysOut) {
    publish("7", "1.0.0", {{"book.xml", "1"}, {"files/page", "1"}});
    publish("7", "1.1.0", {{"book.xml", "2"}, {"files/page", "2"}});
    restart(service::Releases::AfterFirstDownload);
    signIn("pupil");

    const QJsonObject lists = api("/book/content/7").object();
    EXPECT_EQ(lists.keys(), QStringList{"1.0.0"});
    // One file of two is fetched here, which must not count as a whole download.
    EXPECT_EQ(get(column(lists["1.0.0"], "url").value(0)).body, "1");
    EXPECT_EQ(lastVersion(), "1.0.0");
    fetch(lists["1.0.0"]);
    EXPECT_EQ(lastVersion(), "1.1.0");

    // The version released by the pupil's download is out for another user too, and survives the
    // restart.
    restart(service::Releases::AfterFirstDownload);
    signIn("reader");
    EXPECT_EQ(lastVersion(), "1.1.0");
}

} // namespace
} // namespace tavelo::test
