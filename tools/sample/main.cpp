#include "sample/Library.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char* argv[]) {
    // The pages must come out the same on a build server and on any desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    // A PDF names the time zone, and holds its fonts in the order of a hash table.
    qputenv("TZ", "UTC");
    QHashSeed::setDeterministicGlobalSeed();

    const QTemporaryDir runtimeFolder; // without one, Qt warns in the middle of the build
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: tavelo-sample FOLDER KEY-IN-HEXADECIMAL\n";
        return 2;
    }
    try {
        tavelo::sample::writeLibrary(arguments[1], QByteArray::fromHex(arguments[2].toLatin1()));
    } catch (const std::exception& error) {
        std::cerr << "tavelo-sample: " << error.what() << '\n';
        return 1;
    }
}
