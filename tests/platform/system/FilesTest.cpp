/*
 * Checks that file operations either happen wholly or leave the old state, even when the disk is
 * full or the process dies on the way. The tests bring about real failures, with a limit on file
 * size, killed writes and half-finished moves laid out by hand, and then compare contents and
 * folder listings. Further tests cover which relative names may be resolved inside a folder and
 * which files the desktop agrees to open. Everything lives below the sandbox's path().
 */
#include "platform/system/Files.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QDirIterator>

#include <csignal>
#include <sys/resource.h>

namespace tavelo::test {
namespace {

using Files = Sandbox;

TEST_F(Files, AWriteThatRunsOutOfRoomFailsAndLeavesTheOldFileWhole) {
    writeFile(path("new/folder/data"), "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 10 bytes. The hard limit is kept as it was, because an ordinary process
    // can't raise it again once it is lowered.
    const rlimit tight{10, usual.rlim_max};
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, including any test output that goes to a file. So the
    // results are only stored here and checked once the limit is lifted.
    setrlimit(RLIMIT_FSIZE, &tight);
    // One fits Qt's write buffer, the other does not.
    const Status small = files::write(path("new/folder/data"), QByteArray(100, 'x'));
    const Status large = files::write(path("new/folder/data"), QByteArray(1'000'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(small);
    EXPECT_FALSE(large);
    EXPECT_EQ(readFile(path("new/folder/data")), "old");
    // Hidden files are listed too, so that a temporary file left behind would show.
    EXPECT_EQ(QDir(path("new/folder")).entryList(QDir::Files | QDir::Hidden), QStringList({"data"}));
}

TEST_F(Files, TheSweepTakesWhatKilledWritesLeftAndNothingElse) {
    writeFile(path("book/page.jpg"), "old page");
    killDuringWrite(path("book/page.jpg"));
    killDuringWrite(path("book/files/new.jpg"));
    const auto entries = [this] {
        QStringList names;
        for (QDirIterator each(path("book"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();)
            names.append(QDir(path("book")).relativeFilePath(each.next()));
        // The iterator gives no fixed order, and the lists are compared as wholes.
        names.sort();
        return names;
    };
    // The three are page.jpg, its temporary file and that of files/new.jpg, which itself was never
    // finished.
    ASSERT_EQ(entries().size(), 3) << "a killed write leaves its temporary file";
    // Names that people and other programs give their files.
    const QStringList others{"page.jpg.SKRIZn",     "page.jpg.tmp-SKRIZn", "page.jpg~",
                             "files/.page.jpg.swp", "files/new.jpg.part",  "files/new..tmp-SKRIZ"};
    // These come close to the real pattern without matching it: one has a single dot before
    // "tmp-", another has five characters after it where the leftover below has six.
    for (const QString& name : others)
        writeFile(path("book/" + name), "theirs");

    files::removeUnfinishedWrites(path("book"));
    QStringList kept = others + QStringList{"page.jpg"};
    kept.sort();
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(readFile(path("book/page.jpg")), "old page");

    // So no file that the program writes can ever look like one.
    const QString leftover = path("book/page.jpg..tmp-SKRIZn");
    EXPECT_FALSE(files::write(leftover, "page"));
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST_F(Files, AFileWrittenInPiecesShowsOnlyOnceWholeAndLeavesNoTraceWithout) {
    writeFile(path("folder/file"), "old");
    const auto entries = [this] { return QDir(path("folder")).entryList(QDir::Files | QDir::Hidden); };
    {
        // Leaves the scope without commit(), which has to discard what was appended.
        files::Writer abandoned(path("folder/file"));
        EXPECT_TRUE(abandoned.append("new "));
        EXPECT_EQ(readFile(path("folder/file")), "old");
    }
    EXPECT_EQ(entries(), QStringList{"file"});

    files::Writer writer(path("folder/file"));
    // An empty piece is no failure and adds nothing, so the whole is "new file".
    for (const char* piece : {"new ", "", "file"})
        EXPECT_TRUE(writer.append(piece));
    EXPECT_EQ(readFile(path("folder/file")), "old");
    EXPECT_TRUE(writer.commit());
    EXPECT_EQ(readFile(path("folder/file")), "new file");
    EXPECT_EQ(entries(), QStringList{"file"});

    writeFile(path("blocked"), "a file where a folder is needed");
    // The parent of this path is a file, so no folder can be made for it. The failure shows at the
    // first append(), and commit() then fails as well.
    files::Writer failing(path("blocked/file"));
    EXPECT_FALSE(failing.append("x"));
    EXPECT_FALSE(failing.commit());
}

TEST_F(Files, AMoveEndsWhollyEvenWhenItWasKilledOnItsWay) {
    writeFile(path("books/7/page"), "old page");
    writeFile(path("books/7/book.xml"), "old");
    // A killed move: one file is in, the others wait. The next move takes them in before its own.
    writeFile(path("books/7/text"), "first text");
    writeFile(path("books/7..moving/page"), "first page");
    writeFile(path("books/7..moving/book.xml"), "first");
    writeFile(path("books/7..new/text"), "second text");
    // The older move is finished first: page and book.xml come from it. The text of the new move
    // then replaces "first text".
    EXPECT_TRUE(files::moveAll(path("books/7..new"), path("books/7"), "book.xml"));
    EXPECT_EQ(readFile(path("books/7/page")), "first page");
    EXPECT_EQ(readFile(path("books/7/text")), "second text");
    EXPECT_EQ(readFile(path("books/7/book.xml")), "first");

    // Two more states to recover from: a remainder in a subfolder without book.xml, and a move
    // whose target folder doesn't exist yet.
    writeFile(path("books/7..moving/sub/page"), "third page");
    writeFile(path("books/8..moving/book.xml"), "eight");
    files::finishMoves(path("books"), "book.xml");
    EXPECT_EQ(readFile(path("books/7/sub/page")), "third page");
    EXPECT_EQ(readFile(path("books/8/book.xml")), "eight");
    EXPECT_EQ(QDir(path("books")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"7", "8"}));
}

TEST_F(Files, NoOutsideTextLeadsOutOfAFolder) {
    writeFile(path("in/sub/file"), "");
    // The link leads out of the folder. Its target is never made, and the link has to be refused
    // all the same.
    QFile::link(path("elsewhere"), path("in/link"));
    // A ".." that stays inside is fine, the file needn't exist, and the slash after the folder
    // isn't doubled.
    EXPECT_EQ(files::resolveInside(path("in/"), "./sub/../sub/ë +.txt"), path("in/sub/ë +.txt"));
    // "../inside/x" is there because its full path begins with the same letters as the folder
    // "in", so comparing bare prefixes would let it pass. The length 3 keeps the text beyond the
    // null character.
    for (const QString& name :
         {QString(), QString("."), QString(".."), QString("../inside/x"), QString("sub/../../x"),
          QString("/etc/passwd"), QString("link"), QString("link/x"), QString::fromLatin1("a\0b", 3)})
        EXPECT_FALSE(files::resolveInside(path("in"), name)) << qPrintable(name);
}

TEST_F(Files, TheDesktopOpensDocumentsButNoPrograms) {
    // Both name and content count: a script called .txt and a program called .pdf are refused, as
    // is a desktop entry without any suffix.
    const struct {
        const char* name;
        QByteArray content;
        bool opens;
    } cases[] = {
        {"plan.pdf", "%PDF-1.4\n", true},
        {"notes ë.txt", "words", true},
        {"script.txt", "#!/bin/sh\nrm -rf x\n", false},
        {"script.SH", "rm -rf x", false},
        {"tool.py", "print(1)", false},
        {"start.desktop", "[Desktop Entry]\nExec=sh", false},
        {"launcher", "[Desktop Entry]\nExec=sh", false},
        {"setup.exe", "anything", false},
        {"binary.pdf", readFile("/bin/true"), false},
    };
    for (const auto& [name, content, opens] : cases) {
        writeFile(path(name), content);
        EXPECT_EQ(bool(desktop.openFile(path(name))), opens) << name;
    }
    // The same document that opened above is refused once its owner may execute it.
    QFile::setPermissions(path("plan.pdf"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(desktop.openFile(path("plan.pdf")));
    EXPECT_FALSE(desktop.openFile(path("missing.pdf")));
    EXPECT_EQ(desktop.opened, QList({QUrl::fromLocalFile(path("plan.pdf")), QUrl::fromLocalFile(path("notes ë.txt"))}));
}

} // namespace
} // namespace tavelo::test
