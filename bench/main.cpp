#include "Reader.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    using namespace tavelo::bench;
    const QStringList arguments = QApplication::arguments();
    if (arguments.value(1) == Reader::WRITE_BOOKS_OPTION) {
        Reader::writeBooks(arguments.value(2));
        return EXIT_SUCCESS;
    }
    return runAll(arguments.contains(ONCE_OPTION) ? Counts::Once : Counts::Full);
}
