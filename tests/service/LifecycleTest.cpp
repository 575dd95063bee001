/*
 * Closes and reopens the service in the middle of a transfer, both on the test's thread and on
 * another, and runs the service program as a separate process. The in-process tests keep the same
 * service object throughout, so its port and the sign-in outlast the closing. The process tests
 * look at the exit code, the printed address and the log.
 */
#include "service/ServiceTest.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QThread>

namespace tavelo::test {
namespace {

struct ServiceLifecycle : ServiceTest {
    void closeInTheMiddleOfAFileAndListenAgain() {
        constexpr qint64 FILM_SIZE = 1'000'000'000;
        publish("7", "1.0.0", {{"film", ""}});
        // Growing an empty file gives the gigabyte without building it in memory.
        ASSERT_TRUE(QFile::resize(library.packageFolder("7", "1.0.0") + "/film", FILM_SIZE));
        signIn("pupil");

        // The small buffer holds the transfer up until the service has been closed.
        QTcpSocket socket;
        socket.setReadBufferSize(1024);
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        socket.write("GET /files/" + token.toLatin1() + "/books/7/1.0.0/film HTTP/1.1\r\nHost: localhost\r\n\r\n");
        waitFor([&] { return socket.bytesAvailable() > 0; });
        // Another request must be answered while the large transfer is stalled.
        EXPECT_EQ(api("/profile").status, 200);

        server->close();
        // Zero lifts the limit, so that the rest of the data can drain and the socket can notice
        // the end of the connection.
        socket.setReadBufferSize(0);
        waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
        EXPECT_LT(socket.bytesAvailable(), FILM_SIZE);
        // Status 0 means that no HTTP answer came.
        EXPECT_EQ(api("/profile").status, 0);

        ASSERT_TRUE(server->listen(server->port()));
        EXPECT_EQ(api("/profile").status, 200);
    }
};

TEST_F(ServiceLifecycle, ClosingDropsConnectionsAndFreesThePort) {
    closeInTheMiddleOfAFileAndListenAgain();
}

TEST_F(ServiceLifecycle, ItWorksAlikeOnAThreadOfItsOwn) {
    QThread thread;
    thread.start();
    // Runs on every way out, a failed assertion included, and before the thread object is
    // destroyed. Qt aborts the program if a QThread is destroyed while running.
    const auto stop = qScopeGuard([&] {
        server->close();
        thread.quit();
        thread.wait();
    });
    server->close();
    // An object can be moved only from the thread it lives in, hence from here and not later.
    server->moveToThread(&thread);
    ASSERT_TRUE(server->listen(server->port()));
    closeInTheMiddleOfAFileAndListenAgain();
}

TEST_F(ServiceLifecycle, TheProgramRefusesAPortThatIsTaken) {
    const QString port = QString::number(server->port());
    QProcess program;
    program.start(SERVICE_PROGRAM, {"--port", port, SAMPLE_DIR, path("state")});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
    EXPECT_TRUE(program.readAllStandardError().contains("port " + port.toLatin1()));
}

TEST_F(ServiceLifecycle, TheProgramServesTheSampleLibraryAndLogsNoSecrets) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Turns on all of Qt's logging categories, and the next line sends them to standard error,
    // where the test can read them.
    environment.insert("QT_LOGGING_RULES", "*=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(SERVICE_PROGRAM, {"--hold-updates", SAMPLE_DIR, path("state")});
    ASSERT_TRUE(program.waitForReadyRead());
    // The last word of the first line printed is the address, and from here on the requests go to
    // the program instead of the fixture's own service.
    host = QString(program.readLine()).trimmed().section(' ', -1);

    signIn("teacher");
    const QJsonObject lists = api("/book/content/102").object();
    EXPECT_EQ(lists.keys(), QStringList{"1.0.0"});
    const QString file = column(lists["1.0.0"], "url").value(0);
    EXPECT_EQ(get(file).status, 200);
    EXPECT_EQ(get(file + "%00").status, 404);
    EXPECT_EQ(get(host + "/files/" + token).status, 404);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    const QString log = program.readAllStandardOutput() + program.readAllStandardError();
    for (const QString& secret : QStringList{token, "teacher123", "/api/", "/books/"})
        EXPECT_FALSE(log.contains(secret)) << qPrintable(log);
}

} // namespace
} // namespace tavelo::test
