#include "Reader.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

namespace {

/// Shows the figures as Google Benchmark would, and remembers whether a benchmark has failed to measure what it set out
/// to, so that the run fails with it.
class FailureRecorder : public benchmark::BenchmarkReporter {
public:
    bool hasFailed() const { return _hasFailed; }

    bool ReportContext(const Context& context) override { return _display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        _hasFailed = _hasFailed || std::ranges::any_of(runs, &Run::error_occurred);
        _display->ReportRuns(runs);
    }
    void Finalize() override { _display->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> _display{benchmark::CreateDefaultDisplayReporter()};
    bool _hasFailed = false;
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    using tavelo::bench::Reader;
    if (const QStringList arguments = QApplication::arguments(); arguments.value(1) == Reader::WRITE_BOOK_OPTION) {
        Reader::writeBook(arguments.value(2));
        return EXIT_SUCCESS;
    }
    FailureRecorder reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The fixtures' steps report a failure as the tests' assertions do.
    const bool hasFailed = reporter.hasFailed() || testing::UnitTest::GetInstance()->Failed();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
