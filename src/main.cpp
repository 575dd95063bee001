#include "Tavelo.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    using namespace tavelo;

    QApplication application(argc, argv);
    QApplication::setApplicationName("tavelo");
    QApplication::setApplicationDisplayName("Tavelo");
    QApplication::setWindowIcon(QIcon(":/art/icon.png"));

    Runtime::catchSignals();
    Desktop desktop;
    Tavelo tavelo({
        .settings = BuildSettings::configured(),
        .folders = Folders::standard(),
        .desktop = desktop,
        .underDebugger = Runtime::isUnderDebugger(),
    });
    return QApplication::exec();
}
