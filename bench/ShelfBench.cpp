// The start, large downloads, and a large upload.

#include "Reader.h"
#include "events/TaveloEvent.h"
#include "net/TaveloConnection.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/LoginPopup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace tavelo::bench {
namespace {

struct Shelf : Reader {
    /// Without the time that the system takes to load the program's libraries.
    void StartToSignInForm(benchmark::State& state) {
        measure(state, 300, [this] {
            launch();
            waitFor([] { return find<LoginPopup>(); });
            settle();
        });
    }

    /// The service runs in a process of its own here, so that neither its work nor its memory counts.
    void Download2000FilesOf500MB(benchmark::State& state) {
        constexpr int FILES = 2000;
        const QByteArray bytes(500 * 1024 * 1024 / FILES, 'x');
        for (int i = 0; i < FILES; ++i)
            writeFile(publisher.library.packageFolder("1", "1.0.0") + QString("/files/%1.bin").arg(i), bytes);
        download(state);
    }

    /// A file goes to the disk as it arrives, and never sits in memory whole.
    void DownloadOf1GBFile(benchmark::State& state) {
        writeLargeFile(publisher.library.packageFolder("1", "1.0.0") + "/files/large.bin", 1024);
        download(state);
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

    /// The form is put together on the disk and sent from there. It goes to a listener that only counts its bytes,
    /// because the service holds an upload in memory whole.
    void UploadOf300MBDocument(benchmark::State& state) {
        constexpr qint64 MEGABYTES = 300;
        restart();
        writeLargeFile(path("document.pdf"), MEGABYTES);
        bool isSent = false;
        QTcpServer sink;
        ASSERT_TRUE(sink.listen(QHostAddress::LocalHost)) << "the listener cannot listen";
        QObject::connect(&sink, &QTcpServer::newConnection, &sink, [&sink, &isSent] {
            QTcpSocket* client = sink.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client,
                             [&isSent, client, head = QByteArray(), remaining = std::optional<qint64>()]() mutable {
                                 const QByteArray bytes = client->readAll();
                                 if (!remaining) {
                                     head += bytes;
                                     static const QRegularExpression LENGTH(R"(content-length: (\d+))",
                                                                            QRegularExpression::CaseInsensitiveOption);
                                     const qsizetype end = head.indexOf("\r\n\r\n");
                                     if (end < 0)
                                         return;
                                     remaining = LENGTH.match(head).captured(1).toLongLong() - (head.size() - end - 4);
                                 } else {
                                     *remaining -= bytes.size();
                                 }
                                 if (*remaining <= 0) {
                                     client->write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n{\"id\":1}");
                                     isSent = true;
                                 }
                             });
        });
        // It makes no connection check, whose limit therefore does not matter.
        TaveloConnection connection(QString("http://127.0.0.1:%1").arg(sink.serverPort()), std::chrono::seconds(10));
        // The connection does not pass on the end of an upload, so the listener tells it.
        bool hasFailed = false;
        connection.addEventListener(TaveloEvent::NET_IO_ERROR, &connection, [&] { hasFailed = true; });

        const double before = residentMegabytes();
        double peak = before;
        for ([[maybe_unused]] auto iteration : state) {
            isSent = false;
            state.SetIterationTime(timeOf([&] {
                connection.uploadExplanationsForBook({"1", "Large", "", "me"}, {path("document.pdf")});
                for (QDeadlineTimer limit(TRANSFER_LIMIT); !isSent && !hasFailed && !limit.hasExpired();) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    peak = std::max(peak, residentMegabytes());
                }
            }));
            ASSERT_FALSE(hasFailed) << "the upload has failed";
            ASSERT_TRUE(isSent) << "the upload has not arrived within its time";
        }
        state.counters["growth_MB"] = peak - before;
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

private:
    static constexpr double MEMORY_BUDGET_MB = 64;
    static constexpr std::chrono::minutes TRANSFER_LIMIT{2};

    /// Without ever holding it whole.
    void writeLargeFile(const QString& file, qint64 megabytes) {
        QDir().mkpath(QFileInfo(file).path());
        QFile large(file);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        const QByteArray piece(1 << 20, 'x');
        for (qint64 i = 0; i < megabytes; ++i)
            ASSERT_EQ(large.write(piece), piece.size());
    }

    /// Of book "1" as it is published, with its longest pause and the growth of memory on the way.
    void download(benchmark::State& state) {
        publisher.publish("1");
        QProcess service;
        service.start(SERVICE, {path("publisher/library"), publisher.stateFolder});
        ASSERT_TRUE(service.waitForReadyRead()) << "the service did not start: " << service.errorString().toStdString();
        host = service.readLine().trimmed().split(' ').last();
        restart();
        resizeWindow({1920, 1080});
        signIn();

        const double before = residentMegabytes();
        double peak = before;
        double longestPause = 0;
        for ([[maybe_unused]] auto iteration : state) {
            state.SetIterationTime(timeOf([&] {
                tapTileButton("1");
                ASSERT_TRUE(find<BookDownloadUpdateProgressPopup>()) << "the download did not begin";
                for (const QDeadlineTimer limit(TRANSFER_LIMIT); find<BookDownloadUpdateProgressPopup>();) {
                    ASSERT_FALSE(limit.hasExpired()) << "the download has not ended within its time";
                    longestPause = std::max(longestPause, timeOf(nextFrame));
                    peak = std::max(peak, residentMegabytes());
                }
            }));
            ASSERT_TRUE(tile("1")) << "the book's tile is gone";
            ASSERT_TRUE(tile("1")->downloaded()) << "the download has failed";
        }
        state.counters["longest_pause_ms"] = longestPause * 1000;
        state.counters["growth_MB"] = peak - before;
        service.terminate();
        service.waitForFinished();
    }
};

READER_BENCHMARK(Shelf, StartToSignInForm, 10);
READER_BENCHMARK(Shelf, Download2000FilesOf500MB, 1);
READER_BENCHMARK(Shelf, DownloadOf1GBFile, 1);
READER_BENCHMARK(Shelf, UploadOf300MBDocument, 1);

} // namespace
} // namespace tavelo::bench
