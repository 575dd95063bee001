// Opening a book and searching it. The budgets are set for 152 pages with 45,000 words, and grow with the pages.

#include "Benchmarks.h"
#include "filesystem/Encrypt.h"
#include "model/TaveloModel.h"
#include "platform/system/Background.h"
#include "platform/system/Runtime.h"
#include "sample/Books.h"
#include "utils/Global.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tavelo::bench {
namespace {

constexpr int REFERENCE_PAGES = 152;
constexpr int WORDS_PER_PAGE = 300;
constexpr double OPEN_BUDGET_MS = 60;
constexpr double SEARCH_BUDGET_MS = 8;

/// A runtime without a window, over a storage folder that all these benchmarks share.
struct Storage {
    Storage() { Encrypt::ENCRYPTION_KEY = BuildSettings::configured().encryptionKey; }

    static QString folder() {
        static const QTemporaryDir root;
        return root.path();
    }

    Desktop desktop;
    Runtime runtime{{{}, folder(), folder(), {}}, desktop};
};

/// Writes the book with the benchmark's number of pages on first use, and gives its path in the storage folder.
QString bookFor(const benchmark::State& state) {
    const int pages = int(state.range());
    const QString id = QString::number(pages);
    const QString folder = Runtime::current().folders().storage + "/books/" + id;
    if (!QDir(folder).exists())
        sample::writeLongBook(folder, id, Encrypt::ENCRYPTION_KEY, pages, WORDS_PER_PAGE, sample::PageImages::Omit);
    Global::BOOK_USER = "pupil";
    return "books/" + id;
}

/// Lets work that earlier benchmarks left in the background end first: with the one heap that the runtime keeps,
/// its allocations would wait on each other's lock and be counted here.
void settle() {
    backgroundPool().waitForDone();
    QThreadPool::globalInstance()->waitForDone();
}

void open(TaveloModel& model, const QString& book) {
    const Status opened = model.readBook(book);
    ASSERT_TRUE(opened) << "cannot open " << book.toStdString() << ": " << opened.error().message.toStdString();
}

void showBudget(benchmark::State& state, double milliseconds) {
    state.counters["budget_ms"] = qRound(milliseconds * double(state.range()) / REFERENCE_PAGES);
}

void OpenBook(benchmark::State& state) {
    const Storage storage;
    const QString book = bookFor(state);
    settle();
    std::optional<TaveloModel> model;
    for ([[maybe_unused]] auto iteration : state) {
        model.emplace();
        open(*model, book);
    }
    // An open that left the pages out would have timed the reading of a smaller book.
    ASSERT_EQ(Global::MAX_PAGE, state.range()) << "the model does not hold the book's pages";
    model->search("UJI");
    ASSERT_FALSE(Global::search->isEmpty()) << "the model does not hold the pages' words";
    showBudget(state, OPEN_BUDGET_MS);
}

enum class Hits { None, Some };

void Search(benchmark::State& state, const char* text, Hits hits) {
    const Storage storage;
    TaveloModel model;
    open(model, bookFor(state));
    settle();
    for ([[maybe_unused]] auto iteration : state)
        model.search(text);
    // A search that finds nothing where it should has timed something else.
    ASSERT_EQ(Global::search->isEmpty(), hits == Hits::None) << "a search for " << text;
    state.counters["hits"] = Global::search->size();
    showBudget(state, SEARCH_BUDGET_MS);
}

Body searchFor(const char* text, Hits hits) {
    return [=](benchmark::State& state) { Search(state, text, hits); };
}

void bookLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("pages")->Arg(REFERENCE_PAGES)->Unit(benchmark::kMillisecond);
    if (counts() == Counts::Full)
        benchmark->Arg(500)->Arg(1000);
}

TAVELO_BENCHMARK("OpenBook", OpenBook, bookLengths);
TAVELO_BENCHMARK("Search/letter", searchFor("e", Hits::Some), bookLengths);
TAVELO_BENCHMARK("Search/word", searchFor("UJI", Hits::Some), bookLengths);
TAVELO_BENCHMARK("Search/nothing", searchFor("elefantët", Hits::None), bookLengths);

} // namespace
} // namespace tavelo::bench
