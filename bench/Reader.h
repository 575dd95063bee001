// The real application at 1920 x 1080 on the raster viewport, driven by the tests' own hands. Times run from an input
// to the frame that it leads to.
#pragma once

#include "Benchmarks.h"
#include "platform/system/Trace.h"
#include "support/ReadingTest.h"

#include <chrono>

namespace tavelo::bench {

constexpr double FRAME_BUDGET_MS = 16;

/// In seconds.
template <class Work>
double timeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Of this whole process, which also holds the service and the benchmarks themselves.
double residentMegabytes();

/// Times `step` as the iterations of a benchmark, and shows the slowest beside the budget. `between` is not timed. A
/// failure in either names the iteration.
void measure(benchmark::State& state, double budgetMs, const std::function<void()>& step,
             const std::function<void()>& between = {});

/// The settings of a benchmark that uses `measure`.
template <int ITERATIONS>
void timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);
}

/// Lets the debug lines of the trace through while it lives, for a benchmark that has to tell one failure from another
/// by them.
class DebugTrace {
public:
    DebugTrace() { _usual = QLoggingCategory::installFilter(&DebugTrace::filter); }
    ~DebugTrace() { QLoggingCategory::installFilter(_usual); }
    DebugTrace(const DebugTrace&) = delete;
    DebugTrace& operator=(const DebugTrace&) = delete;

private:
    static void filter(QLoggingCategory* category) {
        // While it is being installed, each category still has what the usual filter gave it.
        if (_usual)
            _usual(category);
        if (qstrcmp(category->categoryName(), trace().categoryName()) == 0)
            category->setEnabled(QtDebugMsg, true);
    }

    static inline QLoggingCategory::CategoryFilter _usual = nullptr;
};

class Reader : public test::ReadingTest {
public:
    /// The long book under each of these ids, so that a benchmark can go from one book to another.
    static inline const QStringList BOOKS{"1", "2"};
    /// With this option and a folder, the program only writes the books there, each into a folder named by its id.
    static constexpr auto WRITE_BOOKS_OPTION = "--write-books";
    static void writeBooks(const QString& folder);

protected:
    /// Signs in to a shelf that has the books, all downloaded.
    void startAtShelf();
    /// Then opens the first, on pages 2 and 3.
    void startReading();
    static void nextFrame() { advance(1.0 / 60); }

private:
    void TestBody() override {}
};

/// Runs a member of a fresh `Reader` subclass as a benchmark.
template <class Bench, void (Bench::*run)(benchmark::State&)>
void with(benchmark::State& state) {
    Bench bench;
    (bench.*run)(state);
}

#define READER_BENCHMARK(Bench, name, iterations)                                                                      \
    TAVELO_BENCHMARK(#name, (with<Bench, &Bench::name>), timed<iterations>)

} // namespace tavelo::bench
