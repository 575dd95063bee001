/*
 * Benchmarks enlisted during static initialization wait in one list until runAll hands them to the
 * library, so their settings can read the count mode of the run. runAll stores that mode first and
 * makes GoogleTest failures throw, and the wrapper around each body turns such an exception into
 * the error of its benchmark. The reporter passes everything on to the usual display and keeps the
 * errors, from which the exit status follows.
 */
#include "Benchmarks.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

namespace tavelo::bench {
namespace {

struct Enlisted {
    const char* name;
    Body body;
    Settings settings;
};

// The list is created on first use, so initializers in other source files can enlist in whatever
// order they run.
std::vector<Enlisted>& enlisted() {
    static std::vector<Enlisted> all;
    return all;
}

Counts theCounts = Counts::Full;

/// Shows the runs as the usual reporter does, and keeps the errors that any of them ended in.
class ErrorKeeper final : public benchmark::BenchmarkReporter {
public:
    struct Failure {
        std::string benchmark;
        std::string error;
    };
    std::vector<Failure> failures;
    int runs = 0;

    bool ReportContext(const Context& context) override { return _shown->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            // Repetitions also bring aggregates such as a mean, which are not runs and would
            // distort the count.
            if (run.run_type != Run::RT_Iteration)
                continue;
            ++runs;
            if (run.error_occurred)
                failures.push_back({run.benchmark_name(), run.error_message});
        }
        _shown->ReportRuns(reports);
    }

    void Finalize() override { _shown->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> _shown{benchmark::CreateDefaultDisplayReporter()};
};

/// Indents every line of `text` after the first.
std::string indented(std::string text) {
    // Without this, "a\nb\n" would end in a line of four spaces.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::string result;
    for (const char character : text) {
        result += character;
        if (character == '\n')
            result += "    ";
    }
    return result;
}

} // namespace

Counts counts() {
    return theCounts;
}

bool enlist(const char* name, Body body, Settings settings) {
    enlisted().push_back({name, std::move(body), std::move(settings)});
    return true;
}

int runAll(Counts counts) {
    theCounts = counts;
    // GoogleTest's own way to let another framework use its assertions: a failure throws, and unwinds the benchmark.
    GTEST_FLAG_SET(throw_on_failure, true);
    // The failure is shown once, as the error of its benchmark.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the printer over to the caller, who has to delete it.
    delete listeners.Release(listeners.default_result_printer());

    for (const Enlisted& each : enlisted()) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(each.name, [body = each.body](benchmark::State& state) {
                try {
                    body(state);
                } catch (const std::exception& failure) {
                    state.SkipWithError(failure.what());
                }
            });
        // Empty settings, the default of enlist, would throw when called.
        if (each.settings)
            each.settings(registered);
        // This comes after the settings, so that the one iteration replaces the number they set.
        if (counts == Counts::Once)
            registered->Iterations(1);
    }

    ErrorKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A filter that matches nothing must not pass for a success.
    if (reporter.runs == 0) {
        std::cerr << "No benchmark ran.\n";
        return EXIT_FAILURE;
    }
    if (reporter.failures.empty())
        return EXIT_SUCCESS;
    std::cerr << '\n' << reporter.failures.size() << " of " << reporter.runs << " benchmarks failed a step:\n";
    for (const auto& [benchmark, error] : reporter.failures)
        std::cerr << "  " << benchmark << ": " << indented(error) << '\n';
    return EXIT_FAILURE;
}

} // namespace tavelo::bench
