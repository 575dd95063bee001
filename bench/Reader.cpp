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
    return files::read("/proc/self/statm")->split(' ').at(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void measure(benchmark::State& state, double budgetMs, const std::function<void()>& step,
             const std::function<void()>& between) {
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (between)
            between();
        const double seconds = timeOf(step);
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["budget_ms"] = budgetMs;
    state.counters["worst_ms"] = worst * 1000;
}

void Reader::writeBook(const QString& folder) {
    constexpr int PAGES = 152;
    constexpr int WORDS_PER_PAGE = 400;
    sample::writeLongBook(folder, "1", settings().encryptionKey, PAGES, WORDS_PER_PAGE, sample::PageImages::Draw);
}

bool Reader::failed(benchmark::State& state, const char* step) const {
    if (failures() == _failuresBefore)
        return false;
    state.SkipWithError(step);
    return true;
}

int Reader::failures() {
    const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    int count = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        count += result.GetTestPartResult(part).failed() ? 1 : 0;
    return count;
}

void Reader::startAtShelf() {
    restart();
    resizeWindow({1920, 1080});

    static const QTemporaryDir book;
    // In a process of its own, so that what the typesetter leaves behind does not count as the reader's memory.
    if (QDir(book.path()).isEmpty())
        QProcess::execute(QCoreApplication::applicationFilePath(), {WRITE_BOOK_OPTION, book.path()});

    for (const QString id : {"1", "2"}) {
        QDir().mkpath(publisher.library.packageFolder(id, sample::FIRST_VERSION));
        publisher.library.publish({.id = id}, sample::FIRST_VERSION);
        QDir().mkpath(BookPackage::booksFolder());
        std::filesystem::copy(book.path().toStdString(), inStorage("books/" + id).toStdString(),
                              std::filesystem::copy_options::recursive);
        EXPECT_TRUE(BookPackage(id).markComplete());
    }
    signIn();
    tapTileButton("1");
    tapTileButton("2");
}

void Reader::startReading() {
    startAtShelf();
    openBook("1");
    goTo(2);
}

} // namespace tavelo::bench
