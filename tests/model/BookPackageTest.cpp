/*
 * Installs a tiny book, changes single files of its package, opens it through the model and checks
 * what arrives in the shared Global state. Sound packages must fill the contents, marks, materials
 * and page texts in a fixed way, while faulty ones must give a failed Status whose message names
 * the file. Because each opening replaces what the one before left in Global, a test can open the
 * same book many times in a loop. The user's data folder is checked as well, as a refused package
 * must neither create nor change it.
 */
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "support/ModelTest.h"

#include <QDir>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

struct BookPackage : ModelTest {
    // Replaces the whole outline file and opens the book again. It returns void because
    // ASSERT_TRUE leaves the enclosing function with a plain return.
    void openWithOutline(const QString& content) {
        writePackageFile("outlineLinkLanguage.xml", "<root>" + content + "</root>");
        ASSERT_TRUE(open());
    }

    // Gives one line for each entry of the flat contents list, with a dash for each level:
    // "Rivers" at level 1 on page 1 becomes "-Rivers 1".
    static QStringList contents() {
        QStringList lines;
        for (const ContentItem& item : *Global::toc)
            lines.append(QString("%1%2 %3").arg(QString(item.level, '-'), item.title).arg(item.page));
        return lines;
    }
};

TEST_F(BookPackage, OpensIntoTheSharedState) {
    ASSERT_TRUE(open());
    EXPECT_EQ(QStringList({Global::BOOK_ID, Global::BOOK_TITLE, Global::BOOK_VERSION, Global::BOOK_DESCRIPTION}),
              QStringList({"7", "Tiny Book", "1.0.0", "A book for tests"}));
    EXPECT_EQ(Global::MAX_PAGE, 8);
    EXPECT_EQ(Global::BOOK_THUMBS_COUNT, 0);
    EXPECT_EQ(contents(), QStringList({"Water 1", "-Rivers 1", "-Lakes 2", "Plants 4", "-Roots 4", "-Leaves 5"}));
    // The texts are indexed from 0 and their pages counted from 1, so index 7 holds page 8, the
    // last one.
    EXPECT_EQ(Global::selection.at(7).chars, "The end. ");
    EXPECT_EQ(Global::selection.at(7).page, 8);

    const auto attachments = TaveloModel::getAttachDirectoryFiles();
    ASSERT_EQ(attachments->size(), 1);
    EXPECT_EQ(attachments->at(0).title, "guide.pdf");
    EXPECT_EQ(attachments->at(0).url, inStorage("books/7/files/attach/guide.pdf"));
    // The folder is removed while the book is open: the list must follow the disk at each call,
    // and a missing folder must give an empty list.
    QDir(inStorage("books/7/files/attach")).removeRecursively();
    EXPECT_TRUE(TaveloModel::getAttachDirectoryFiles()->isEmpty());
}

// The package starts with a byte order mark and has line breaks and spaces around its id, yet the
// data must go to a folder named plainly 99. A missing title must read as empty. The user name
// "../books" has to pass through userFolderName(), so that it does not lead out of the storage
// folder.
TEST_F(BookPackage, TheDataFolderFollowsThePackagesIdAndASafeUserName) {
    installTinyBook("99");
    writeFile(inStorage("books/99/book.xml"),
              Encrypt::encodeByteArray("\uFEFF<?xml version='1.0' encoding='utf-8'?><book><id>\n 99 </id></book>"));
    Global::BOOK_USER = "../books";
    ASSERT_TRUE(open("99"));
    EXPECT_EQ(Global::BOOK_TITLE, "");
    EXPECT_TRUE(QFile::exists(inStorage(FileBrowser::userFolderName("../books") + "/99/data/drawings.dat")));
    EXPECT_FALSE(QFile::exists(path("books")));
}

TEST_F(BookPackage, APackageThatNamesAnotherBookIsRefusedAndLeavesThatBooksDataAlone) {
    installTinyBook("101");
    ASSERT_TRUE(open("101"));
    Global::bookmarks->addItem({"of 101", 3});
    // Writes the bookmark of book 101 to disk, so that there are bytes to compare with after the
    // refusal.
    ASSERT_TRUE(model->onExiting());
    const QByteArray saved = readFile(inStorage("ana/101/data/bookmarks.dat"));

    installTinyBook("103");
    // The folder is 103 but the id inside says 101. Accepting it would tie this package to the
    // data folder of the other book.
    writeFile(inStorage("books/103/book.xml"),
              Encrypt::encodeByteArray("<book><id>101</id><title>Other</title></book>"));
    TaveloModel stray;
    const Status opened = stray.readBook("books/103");
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.error().message.contains("book.xml"));
    // The title and path still belong to book 101, so the refusal must come before anything is put
    // into the shared state.
    EXPECT_EQ(Global::BOOK_TITLE + ", " + TaveloModel::bookPath(), "Tiny Book, books/101");

    // The files are compared after the exit, so that anything saved on the way out is covered too.
    runtime.exit();
    EXPECT_EQ(readFile(inStorage("ana/101/data/bookmarks.dat")), saved);
    EXPECT_FALSE(QFile::exists(inStorage("ana/103")));
}

// The expected pages fit p plus twice l minus 4: A gives 10 + 4 - 4 = 10 and a gives 7 + 2 - 4 =
// 5. An unreadable or missing number counts as 0, so b is 7 - 4 = 3 and the empty entry lands on
// -4 with no title. The third level and the second list are left out.
TEST_F(BookPackage, ContentsFollowThePageFormulaTwoLevelsDeep) {
    openWithOutline(R"(<ols>
        <o><c>A</c><p>10</p><l>2</l>
            <ci><o><c>a</c><p>7</p><l>1</l><ci><o><c>deep</c></o></ci></o></ci><ci><o><c>b</c><p>7</p><l>x</l></o></ci></o>
        <o/></ols><ols><o><c>second list</c></o></ols>)");
    EXPECT_EQ(contents(), QStringList({"A 10", "-a 5", "-b 3", " -4"}));
    EXPECT_EQ(Global::toc->at(0).items.size(), 2);
    EXPECT_TRUE(Global::annotations.empty());
}

TEST_F(BookPackage, MarksAreReadInBothFormsOfTheEditor) {
    // Both helpers also finish the action tag that the loop below leaves open: this one closes it
    // and adds a className element, the other adds an actionType attribute and then closes it.
    const auto named = [](const QString& name) { return "><className>com.mobiano.flipbook." + name + "</className>"; };
    const auto typed = [](const QString& name) { return " actionType='com.mobiano.flipbook." + name + "'>"; };
    const struct {
        QString action;
        int type;
        QString row;
        QByteArray actions;
    } cases[] = {
        {named("Action.TAnnoActionPhotoSlide") + "<photos><photo><url>a</url><title>t</title></photo><photo/></photos>",
         1, "Foto Galeri 5", R"({"photos":[{"desc":"","title":"t","url":"a"},{"desc":"","title":"","url":""}]})"},
        {named("Action.TAnnoActionPlayVideo") + "<id>v</id>", 4, "YouTube 5",
         R"({"autoPlay":"","caption":"","id":"v"})"},
        {named("Action.TAnnoActionOpenWindow") + "<resourceContent>a.swf</resourceContent>", 8, "Quiz 5",
         R"({"caption":"","reloadEveryTime":"","resourceContent":"a.swf"})"},
        {named("Action.TAnnoActionOpenWindow") + "<resourceContent>a.SWF</resourceContent>", 3, "Video 5",
         R"({"caption":"","reloadEveryTime":"","resourceContent":"a.SWF"})"},
        {named("Action.TAnnoActionShowInformation") + "<url>u</url>", 0, "Link 5", R"({"linkTarget":"","url":"u"})"},
        {named("Action.TAnnoActionPlayAudio"), 5, "Audio 5", R"({"audioURL":"","caption":"<b>Hint</b>"})"},
        {named("pageeditor.TAnnoActionOpenURL") + "<url>u</url>", 0, "Link 5", R"({"linkTarget":"","url":"u"})"},
        {named("pageeditor.TAnnoActionShowInformation"), 2, "Information 5", R"({"bodyText":"","titleText":""})"},
        {named("pageeditor.TAnnoActionPlayAudio"), 0, "Link 5", "{}"},
        {typed("pageeditor.TAnnoActionPlayAudio") + "<className>null</className>", 5, "Audio 7",
         R"({"audioURL":"","caption":"<b>Hint</b>"})"},
        {typed("pageeditor.TAnnoActionOpenURL"), 0, "Link 7", R"({"linkTarget":"","url":""})"},
        {typed("pageeditor.TAnnoActionShowInformation"), 2, "Information 7", R"({"bodyText":"","titleText":""})"},
        {typed("Action.TAnnoActionPhotoSlide"), 0, "Link 7", "{}"},
    };
    // The same pageIndex of 7 gives page 5 for a className and page 7 for an actionType. A class
    // name that belongs to the other form falls back to a link with empty actions. The ending of a
    // window's resource is compared with case, so "a.swf" is a quiz and "a.SWF" a video.
    for (const auto& [action, type, row, actions] : cases) {
        SCOPED_TRACE(qPrintable(action));
        // The attribute widnowHeight has to keep this spelling, as it is the one from which the
        // height of 3 below is read.
        openWithOutline("<pagesAnnos><pageAnnos pageIndex='7'><pageInformation/><anno><location x='0.25' y='0.5'/>"
                        "<hint><text><![CDATA[<b>Hint</b>]]></text></hint><action windowWidth='4' widnowHeight='3'" +
                        action + "</action></anno></pageAnnos></pagesAnnos>");
        const AnnotationItemPtr mark = Global::annotations.at(0).items.at(0);
        const MaterialItem& material = Global::annotationsContentItemList->at(0);
        EXPECT_EQ(mark->type, type);
        // QJsonObject keeps its keys sorted, so the expected strings must list theirs in
        // alphabetical order. Elements that are absent from the markup still appear, as empty
        // strings.
        EXPECT_EQ(QJsonDocument(mark->actions).toJson(QJsonDocument::Compact), actions);
        EXPECT_EQ(QRectF(mark->x, mark->y, *mark->width, *mark->height), QRectF(0.25, 0.5, 4, 3));
        EXPECT_EQ(material.title + ' ' + QString::number(material.page), row);
        // The material list shows the hint without its tags, while the caption of an audio mark
        // keeps them.
        EXPECT_EQ(material.description, "Hint");
        EXPECT_EQ(material.annotationItem, mark);
    }
}

// The first page has no pageInformation, so its mark is dropped, but its empty entry stays to keep
// the later pages at their index. On the second page the mark without an action is skipped and the
// one with an empty action is kept. The colour is 2^32 - 1, too large for a signed 32-bit number.
TEST_F(BookPackage, PagesWithoutMarksKeepTheirPlaceAndABareMarkIsKept) {
    openWithOutline(R"(<pagesAnnos><pageAnnos><anno><action/></anno></pageAnnos>
        <pageAnnos><pageColor>4294967295</pageColor><pageInformation/><anno/><anno><action/></anno></pageAnnos></pagesAnnos>)");
    ASSERT_EQ(Global::annotations.size(), 2);
    EXPECT_TRUE(Global::annotations[0].items.empty());
    EXPECT_EQ(Global::annotations[1].items.size(), 1);
    EXPECT_EQ(Global::annotations[1].pageColor, 0xFFFFFFFF);
}

TEST_F(BookPackage, ADamagedOrAbsurdPackageFailsAndNamesTheFile) {
    const auto count = [](const QString& value) { return "<book><pages Count='" + value + "'/></book>"; };
    // A missing content stands for a deleted file. Some values are well formed but absurd:
    // 2000000000 thumbnails still fit an int, and 4294967304 is 2^32 + 8, which would pass as the
    // true 8 pages if it were cut to 32 bits. The 200'000 nested elements must end in an error and
    // not in an exhausted stack.
    const std::pair<QString, std::optional<QString>> faults[] = {
        {"book.xml", std::nullopt},
        {"book.xml", "<book><id>7</id>"},
        {"book.xml", "<book/>"},
        {"book.xml", "<book><id>../other</id></book>"},
        {"book.xml", "<book><id>7</id><thumbs>2000000000</thumbs></book>"},
        {"outlineLinkLanguage.xml", std::nullopt},
        {"outlineLinkLanguage.xml", ""},
        {"outlineLinkLanguage.xml", QString("<o>").repeated(200'000) + QString("</o>").repeated(200'000)},
        {"outlineLinkLanguage.xml", "<!DOCTYPE r [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><r>&b;</r>"},
        {"files/search/bookText.xml", std::nullopt},
        {"files/search/bookText.xml", count("many")},
        {"files/search/bookText.xml", count("-1")},
        {"files/search/bookText.xml", count("4294967304")},
    };
    for (const auto& [file, content] : faults) {
        SCOPED_TRACE(qPrintable(file + ": " + content.value_or("missing").left(60)));
        // The sound bytes are put back at the end of each round, so that the next fault is the
        // only one in the package.
        const QByteArray sound = readFile(inStorage("books/7/" + file));
        if (content)
            writePackageFile(file, *content);
        else
            QFile::remove(inStorage("books/7/" + file));
        const Status opened = open();
        ASSERT_FALSE(opened);
        EXPECT_TRUE(opened.error().message.contains(file));
        writeFile(inStorage("books/7/" + file), sound);
    }
    // None of the refused openings may have made a data folder for the user.
    EXPECT_FALSE(QFile::exists(inStorage("ana")));

    // A fraction is cut off, not rounded: 6.9 pages are 6.
    writePackageFile("files/search/bookText.xml", count("6.9"));
    ASSERT_TRUE(open());
    EXPECT_EQ(Global::MAX_PAGE, 6);
}

} // namespace
} // namespace tavelo::test
