#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "filesystem/OptionsSerializer.h"
#include "support/Sandbox.h"

#include <QDir>

namespace tavelo::test {
namespace {

using Scrambler = Sandbox;

TEST_F(Scrambler, CombinesEachByteWithTheKeyByteOfItsPosition) {
    const QByteArray& key = Encrypt::ENCRYPTION_KEY;
    EXPECT_EQ(Encrypt::encodeByteArray(QByteArray(12 * 200 + 5, '\0')), key.repeated(200) + key.left(5));
    EXPECT_EQ(Encrypt::encodeByteArray("abc", "aaaaaaaaaaaa"), QByteArray("\0\3\2", 3));
    EXPECT_EQ(Encrypt::encodeByteArray({}), "");
}

TEST_F(Scrambler, FilesMakeTheRoundTripAndAFailureKeepsTheOutput) {
    writeFile(path("plain"), "Çdo ditë është e re");
    ASSERT_TRUE(Encrypt::encodeFile(path("plain"), path("scrambled")));
    EXPECT_NE(readFile(path("scrambled")), readFile(path("plain")));
    EXPECT_FALSE(Encrypt::encodeFile(path("missing"), path("scrambled")));
    EXPECT_EQ(*Encrypt::readEncryptedTextFile(path("scrambled")), "Çdo ditë është e re");
    EXPECT_FALSE(Encrypt::readEncryptedTextFile(path("missing")));
}

using StoredOptions = RuntimeTest;

TEST_F(StoredOptions, ChangeOneAtATime) {
    EXPECT_EQ(OptionsSerializer::getOptions(), (Options{"grey", 0, "orange", "al"}));
    ASSERT_TRUE(OptionsSerializer::setOptions({.tabletMode = 1, .theme = "green"}));
    ASSERT_TRUE(OptionsSerializer::setOptions({.background = "gray", .language = "en"}));
    EXPECT_EQ(OptionsSerializer::getOptions(), (Options{"gray", 1, "green", "en"}));
    ASSERT_TRUE(OptionsSerializer::setOptions({.tabletMode = 0}));
    EXPECT_EQ(OptionsSerializer::getOptions(), (Options{"gray", 0, "green", "en"}));
}

TEST_F(StoredOptions, FallBackToTheDefaults) {
    for (const char* stored : {"{broken", R"({"theme": "green", "language": "en"})",
                               R"({"background": "grey", "theme": "../x", "language": 7})"}) {
        writeFile(folders.config + "/TAVELO_OPTIONS.json", stored);
        EXPECT_EQ(OptionsSerializer::getOptions(), Options()) << stored;
    }
}

TEST_F(StoredOptions, ShowTheExplanationsUnlessARecordSaysOtherwise) {
    const QString before = R"({"background": "white", "tabletMode": 1, "theme": "green", "language": "en")";
    const struct {
        QString stored;
        int explanations;
    } records[] = {
        {before + "}", 1},
        {before + R"(, "explanations": 0})", 0},
        {before + R"(, "explanations": 1})", 1},
        {before + R"(, "explanations": "off"})", 1},
    };
    for (const auto& [stored, explanations] : records) {
        writeFile(folders.config + "/TAVELO_OPTIONS.json", stored.toUtf8());
        EXPECT_EQ(OptionsSerializer::getOptions(), (Options{"white", 1, "green", "en", explanations}))
            << qPrintable(stored);
    }
    ASSERT_TRUE(OptionsSerializer::setOptions({.explanations = 0}));
    EXPECT_EQ(OptionsSerializer::getOptions(), (Options{"white", 1, "green", "en", 0}));
}

TEST_F(StoredOptions, ADamagedRecordIsKeptAsideBeforeTheDefaultsReplaceIt) {
    const QString file = folders.config + "/TAVELO_OPTIONS.json";
    const QByteArrayList damages = {"{\"theme\": \"green\", \"background\": \"white\"", "[]", ""};
    for (const QByteArray& damage : damages) {
        writeFile(file, damage);
        EXPECT_EQ(OptionsSerializer::getOptions(), Options()) << damage.constData();
        EXPECT_EQ(OptionsSerializer::getOptions(), Options());
    }
    for (int i = 0; i < damages.size(); ++i)
        EXPECT_EQ(readFile(file + ".damaged-" + QString::number(i + 1)), damages[i]);

    // A record without a background is whole, and only taken back to the defaults.
    writeFile(file, R"({"theme": "green"})");
    EXPECT_EQ(OptionsSerializer::getOptions(), Options());
    ASSERT_TRUE(OptionsSerializer::setOptions({.language = "en"}));
    EXPECT_EQ(QDir(folders.config).entryList({"*.damaged-*"}).size(), damages.size());
}

struct UserFiles : RuntimeTest {
    UserFiles() { FileBrowser::dataPath = "ana/7/"; }

    QString stored(const QString& name) const { return inStorage("ana/7/data/files/" + name); }

    /// Gives the name of the copy, or what went wrong.
    QString pick(const std::optional<QString>& file, FileBrowser::Check check = {},
                 decltype(&FileBrowser::browseForFile) browse = FileBrowser::browseForFile) {
        QString outcome;
        browse(
            {{"Audio files", "*.mp3"}}, &runtime,
            [&](const auto& picked) { outcome += !picked   ? "cancelled"
                                                 : *picked ? (*picked)->name
                                                           : "error"; },
            std::move(check));
        desktop.pick(file);
        return outcome;
    }

    QString document(const QString& name, const QByteArray& content) {
        writeFile(folders.documents + '/' + name, content);
        return folders.documents + '/' + name;
    }
};

TEST_F(UserFiles, APickedFileIsCopiedPlainOrScrambled) {
    EXPECT_EQ(pick(document("plan.pdf", "plan")), "plan.pdf");
    EXPECT_EQ(pick(document("song.mp3", "song"), {}, FileBrowser::browseForFileEncrypted), "song.mp3");
    EXPECT_EQ(readFile(stored("plan.pdf")), "plan");
    EXPECT_EQ(readFile(stored("song.mp3")), Encrypt::encodeByteArray("song"));
    EXPECT_EQ(desktop.fileRequests.first().title, "Select a file please");
    EXPECT_EQ(desktop.fileRequests.first().folder, folders.documents);
}

TEST_F(UserFiles, ACopyNeverReplacesADifferentFileOrTakesANameThatCannotBeShared) {
    const struct {
        QString name;
        QByteArray content;
        QString copy;
    } picks[] = {
        {"a.pdf", "one", "a.pdf"},
        {"a.pdf", "two", "a (2).pdf"},
        {"a.pdf", "one", "a.pdf"},
        {"a.pdf", "two", "a (2).pdf"},
        {"annotations.dat", "[]", "annotations (2).dat"},
        {"wait...what\\now.pdf", "x", "wait.what_now.pdf"},
        {QString(120, u'ë') + ".pdf", "x", QString(118, u'ë') + ".pdf"},
    };
    for (const auto& [name, content, copy] : picks) {
        EXPECT_EQ(pick(document(name, content)), copy);
        EXPECT_EQ(readFile(stored(copy)), content);
    }
    EXPECT_EQ(readFile(stored("a.pdf")), "one");
}

TEST_F(UserFiles, NothingIsCopiedAfterACancelARefusalOrAFailure) {
    EXPECT_EQ(pick(std::nullopt), "cancelled");
    EXPECT_EQ(pick(document("big.mp3", "x"), [](const QString&) -> Status { return Error{"too large"}; }), "error");
    EXPECT_EQ(pick(path("gone.mp3")), "error");
    EXPECT_TRUE(QDir(stored("")).entryList(QDir::Files).isEmpty());
}

TEST_F(UserFiles, NamesStayInTheirFolder) {
    writeFile(stored("plan.pdf"), "%PDF");
    writeFile(stored("sub/plan.pdf"), "%PDF");
    writeFile(inStorage("ana/7/data/other.pdf"), "%PDF");
    EXPECT_EQ(FileBrowser::getDataFile("new.mp3"), stored("new.mp3"));
    EXPECT_EQ(FileBrowser::getSystemDataFile("drawings.dat"), inStorage("ana/7/data/drawings.dat"));
    EXPECT_FALSE(FileBrowser::getDataFile("../other.pdf"));
    EXPECT_FALSE(FileBrowser::getSystemDataFile("../../8/data/drawings.dat"));

    for (const char* name : {"../other.pdf", "sub/plan.pdf", "missing.pdf", ""})
        EXPECT_FALSE(FileBrowser::openFile(name)) << name;
    EXPECT_TRUE(FileBrowser::openFile("plan.pdf"));
    EXPECT_EQ(desktop.opened, QList({QUrl::fromLocalFile(stored("plan.pdf"))}));
}

TEST_F(UserFiles, EveryUserNameGetsAFolderOfItsOwn) {
    for (const char* plain : {"ana", "Përparim Çela", "a.b@shkolla.al"})
        EXPECT_EQ(FileBrowser::userFolderName(plain), plain);

    QSet<QString> taken{"books", "tmp.flv"};
    for (const QString& name : QStringList{"books", "tmp.flv", "..", ".", "", "a/b", "a\\b", "../ana",
                                           QString(300, 'x'), FileBrowser::userFolderName("a/b")}) {
        const QString folder = FileBrowser::userFolderName(name);
        EXPECT_FALSE(taken.contains(folder)) << qPrintable(name);
        taken.insert(folder);
        writeFile(inStorage(folder + "/file"), "");
        EXPECT_TRUE(QDir(folders.storage).entryList().contains(folder));
    }
}

TEST_F(UserFiles, RememberTheLatestExplanation) {
    EXPECT_EQ(FileBrowser::readLatestExplanationID(), "0");
    EXPECT_EQ(FileBrowser::latestExplanationRecord("17"), R"({"explanationID":"17"})");
    writeFile(inStorage("ana/7/data/explanations.dat"), FileBrowser::latestExplanationRecord("17"));
    EXPECT_EQ(FileBrowser::readLatestExplanationID(), "17");
    writeFile(inStorage("ana/7/data/explanations.dat"), "{broken");
    EXPECT_EQ(FileBrowser::readLatestExplanationID(), "0");

    // The id is replaced, and what else the file held is kept aside.
    const auto replaceWith = [this](const QString& id) {
        ASSERT_TRUE(FileBrowser::keepAsideUnreadExplanationRecord(inStorage("ana/7/data")));
        writeFile(inStorage("ana/7/data/explanations.dat"), FileBrowser::latestExplanationRecord(id));
    };
    const QByteArrayList unread = {"{broken", R"({"explanationID": "17", "rated": true})", R"(["17"])"};
    for (const QByteArray& content : unread) {
        writeFile(inStorage("ana/7/data/explanations.dat"), content);
        replaceWith("18");
    }
    for (const char* whole : {R"({"explanationID": 18})", R"({"explanationID":"18"})"}) {
        writeFile(inStorage("ana/7/data/explanations.dat"), whole);
        replaceWith("19");
    }
    const QStringList copies = QDir(inStorage("ana/7/data")).entryList({"explanations.dat.damaged-*"});
    ASSERT_EQ(copies.size(), unread.size());
    for (qsizetype index = 0; index < unread.size(); ++index)
        EXPECT_EQ(readFile(inStorage("ana/7/data/explanations.dat.damaged-" + QString::number(index + 1))),
                  unread[index]);
    EXPECT_EQ(FileBrowser::readLatestExplanationID(), "19");
}

} // namespace
} // namespace tavelo::test
