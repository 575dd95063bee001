#include <QApplication>

#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    // A locale that failed to load would let the run pass without showing anything.
    if (application.arguments().contains("--expect-decimal-comma") &&
        (*std::localeconv()->decimal_point != ',' || QLocale::system().decimalPoint() != ",")) {
        qCritical("The locale has no decimal comma");
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
