#include "Reader.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

/// Remembers whether a benchmark has ended with an error, so that the run fails.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        hasFailed = hasFailed || std::ranges::any_of(runs, &Run::error_occurred);
        ConsoleReporter::ReportRuns(runs);
    }

    bool hasFailed = false;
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
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // An assertion of the fixtures outside a benchmark's own checks fails the run too.
    const bool hasAssertionFailed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    return reporter.hasFailed || hasAssertionFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
