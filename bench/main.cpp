#include "Reader.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    using tavelo::bench::Reader;
    if (const QStringList arguments = QApplication::arguments(); arguments.value(1) == Reader::WRITE_BOOK_OPTION) {
        Reader::writeBook(arguments.value(2));
        return EXIT_SUCCESS;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
