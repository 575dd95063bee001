// The real application at 1920 x 1080 on the raster viewport, driven by the tests' own hands. Times run from an input
// to the frame that it leads to.
#pragma once

#include "support/ReadingTest.h"

#include <benchmark/benchmark.h>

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

/// Times `step` as the iterations of a benchmark, and shows the slowest beside the budget. `between` is not timed.
void measure(benchmark::State& state, double budgetMs, const std::function<void()>& step,
             const std::function<void()>& between = {});

/// The settings of a benchmark that uses `measure`.
template <int ITERATIONS>
void timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);
}

class Reader : public test::ReadingTest {
public:
    /// With this option and a folder, the program only writes the long book there.
    static constexpr auto WRITE_BOOK_OPTION = "--write-book";
    static void writeBook(const QString& folder);

protected:
    /// Whether a step of this benchmark has failed so far, such as a wait in vain. That ends it with an error, so that
    /// it reports no figure.
    bool failed(benchmark::State& state, const char* step) const;

    /// Signs in to a shelf that has the long book as "1" and "2", both downloaded.
    void startAtShelf();
    /// Then opens the first, on pages 2 and 3.
    void startReading();
    static void nextFrame() { advance(1.0 / 60); }

private:
    void TestBody() override {}

    /// Outside a test, the assertions of the fixture count here.
    static int failures();

    const int _failuresBefore = failures();
};

/// Runs a member of a fresh `Reader` subclass as a benchmark.
template <class Bench, void (Bench::*run)(benchmark::State&)>
void with(benchmark::State& state) {
    Bench bench;
    (bench.*run)(state);
}

#define READER_BENCHMARK(Bench, name, iterations)                                                                      \
    BENCHMARK(with<Bench, &Bench::name>)->Name(#name)->Apply(timed<iterations>)

} // namespace tavelo::bench
