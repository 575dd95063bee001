#include "service/Service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

int fail(const QString& message) {
    std::cerr << "tavelo-service: " << qPrintable(message) << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace tavelo::service;

    const QCoreApplication application(argc, argv);
    const QCommandLineOption portOption("port", "The port on 127.0.0.1; without it, a free one.", "number", "0");
    const QCommandLineOption holdOption("hold-updates",
                                        "Publishes a book's later versions only once its first has been downloaded.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the publisher's online service, on this computer only.");
    parser.addHelpOption();
    parser.addOptions({portOption, holdOption});
    parser.addPositionalArgument("library", "The folder of the books and accounts.");
    parser.addPositionalArgument("state", "The folder to keep explanations and ratings in.");
    parser.process(application);

    const QStringList folders = parser.positionalArguments();
    bool isPort = false;
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (folders.size() != 2 || !isPort)
        parser.showHelp(EXIT_FAILURE);
    if (!QDir(folders[0]).exists("library.json"))
        return fail("there is no library.json in " + folders[0]);
    if (!QDir().mkpath(folders[1]))
        return fail("cannot make the folder " + folders[1]);

    Service service(folders[0], folders[1], parser.isSet(holdOption) ? Releases::AfterFirstDownload : Releases::AtOnce);
    if (!service.listen(port))
        return fail(QString("cannot listen on port %1: %2").arg(port).arg(service.errorString()));
    // Whoever started the service waits for this line.
    std::cout << "The local service listens on " << qPrintable(service.url()) << std::endl;
    return QCoreApplication::exec();
}
