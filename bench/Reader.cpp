/*
 * Brings the application to a shelf with the long books or into the first of them, and times the
 * steps of a benchmark. The books are written once, by a child process running this same program,
 * and each start copies them into the storage before it signs in. measure times the steps with its
 * own clock and reports that to the library, so a benchmark that uses it has to be set to manual
 * time.
 */
#include "Reader.h"

#include "filesystem/BookPackage.h"
#include "platform/system/Files.h"
#include "sample/Books.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <unistd.h>

namespace tavelo::bench {

double residentMegabytes() {
    // The second field counts resident pages: 25,600 pages of 4096 bytes give 100.
    return files::read("/proc/self/statm")->split(' ').at(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void measure(benchmark::State& state, double budgetMs, const std::function<void()>& step,
             const std::function<void()>& between) {
    double worst = 0;
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SCOPED_TRACE("iteration " + std::to_string(++count));
        if (between)
            between();
        const double seconds = timeOf(step);
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    // A failed step throws past these lines, so a benchmark that was cut short shows neither
    // counter.
    state.counters["budget_ms"] = budgetMs;
    state.counters["worst_ms"] = worst * 1000;
}

void Reader::writeBooks(const QString& folder) {
    constexpr int PAGES = 152;
    constexpr int WORDS_PER_PAGE = 400;
    for (const QString& id : BOOKS) {
        sample::writeLongBook(folder + '/' + id, id, settings().encryptionKey, PAGES, WORDS_PER_PAGE,
                              sample::PageImages::Draw);
    }
}

void Reader::startAtShelf() {
    restart();
    resizeWindow({1920, 1080});

    // The folder lives until the program ends, so the first benchmark that needs the books writes
    // them and later ones only copy.
    static const QTemporaryDir books;
    // In a process of its own, so that what the typesetter leaves behind does not count as the reader's memory.
    if (QDir(books.path()).isEmpty()) {
        // execute waits for the child and gives its exit code, or a negative number if it crashed
        // or could not start, so 0 alone means success.
        ASSERT_EQ(QProcess::execute(QCoreApplication::applicationFilePath(), {WRITE_BOOKS_OPTION, books.path()}), 0)
            << "the long books could not be written";
    }

    QDir().mkpath(BookPackage::booksFolder());
    for (const QString& id : BOOKS) {
        QDir().mkpath(publisher.library.packageFolder(id, sample::FIRST_VERSION));
        publisher.library.publish({.id = id}, sample::FIRST_VERSION);
        // copy creates the folder of the book itself but no missing folders above it. It throws
        // when it fails, which also ends the benchmark with an error.
        std::filesystem::copy((books.path() + '/' + id).toStdString(), inStorage("books/" + id).toStdString(),
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(BookPackage(id).markComplete()) << "book " << id.toStdString() << " cannot be marked complete";
    }
    {
        SCOPED_TRACE("signing in to the shelf");
        signIn();
    }
    // The packages are complete on the disk, so the download buttons only put them on this user's shelf.
    for (const QString& id : BOOKS) {
        tapTileButton(id);
        ASSERT_TRUE(tile(id)->downloaded()) << "book " << id.toStdString() << " is not on the shelf as downloaded";
    }
}

void Reader::startReading() {
    startAtShelf();
    SCOPED_TRACE("opening book 1 at page 2");
    openBook("1");
    goTo(2);
}

} // namespace tavelo::bench
