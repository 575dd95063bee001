// How the benchmarks are registered and run. They register here, never with BENCHMARK, so that a run can take every one
// of them once at its smallest count, and so that a step that fails ends its benchmark and fails the run: a benchmark
// that went on after a failed step would report the figures of something else.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace tavelo::bench {

enum class Counts {
    /// What each benchmark sets for its figures.
    Full,
    /// One iteration of each, at its smallest size: it shows that every step of every benchmark still runs through.
    Once,
};

/// With this option the program runs with Counts::Once.
constexpr auto ONCE_OPTION = "--once";

/// Of this run. Settings read it, since they are applied only once the run has begun.
Counts counts();

using Settings = std::function<void(benchmark::internal::Benchmark*)>;
using Body = std::function<void(benchmark::State&)>;

/// Registers `body` under `name` when the run begins. Within it, a failed expectation or assertion of GoogleTest, as
/// the tests' fixture makes on a wait in vain or a control that is not there, ends the benchmark at once with that
/// failure, and any SCOPED_TRACE around it, as its error.
bool enlist(const char* name, Body body, Settings settings = {});

#define TAVELO_BENCHMARK_ID(line) tavelo_benchmark_##line
#define TAVELO_BENCHMARK_AT(line, name, body, settings)                                                                \
    [[maybe_unused]] const bool TAVELO_BENCHMARK_ID(line) = ::tavelo::bench::enlist(name, body, settings)
/// A benchmark of this program: `body` takes a benchmark::State&.
#define TAVELO_BENCHMARK(name, body, settings) TAVELO_BENCHMARK_AT(__LINE__, name, body, settings)

/// Runs what the command line selects among the enlisted benchmarks, and returns the exit status: a failure when one of
/// them ended in an error or none matched.
int runAll(Counts counts);

} // namespace tavelo::bench
