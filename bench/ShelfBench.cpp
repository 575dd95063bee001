// The start, large downloads, a large upload, and a reply far too long to be held in memory.

#include "Reader.h"
#include "events/TaveloEvent.h"
#include "net/TaveloConnection.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/LoginPopup.h"
#include "support/PeakResident.h"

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
        sink.listen(QHostAddress::LocalHost);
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
            state.SetIterationTime(timeOf([&] {
                connection.uploadExplanationsForBook({"1", "Large", "", "me"}, {path("document.pdf")});
                for (QDeadlineTimer limit(std::chrono::minutes(2)); !isSent && !hasFailed && !limit.hasExpired();) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    peak = std::max(peak, residentMegabytes());
                }
            }));
        }
        if (!isSent)
            state.SkipWithError("the upload has failed");
        state.counters["growth_MB"] = peak - before;
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

    /// A reply that is read into memory, here the list of books, is refused at its head when it says it is too long,
    /// and while it comes when it does not.
    void BookListOf500MBWithItsLength(benchmark::State& state) {
        refuseLongBookList(state, test::Proxy::Length::Declared);
    }
    void BookListOf500MBWithoutALength(benchmark::State& state) {
        refuseLongBookList(state, test::Proxy::Length::Unsaid);
    }

private:
    static constexpr double MEMORY_BUDGET_MB = 64;
    static constexpr double REPLY_MEMORY_BUDGET_MB = 16;

    /// The service stands in this process, but holds no more than a piece of the reply at a time.
    void refuseLongBookList(benchmark::State& state, test::Proxy::Length length) {
        constexpr qint64 BYTES = qint64(500) << 20;
        restart();
        test::Proxy service(0);
        service.answer("authenticate", R"({"token": "t"})");
        service.flood("index", BYTES, length);
        TaveloConnection connection(service.url(), std::chrono::seconds(10));
        QList<EventType> heard;
        for (const EventType type :
             {TaveloEvent::NET_AUTHENTICATED, TaveloEvent::NET_INVALID_LOGIN, TaveloEvent::NET_GET_AVAILABLE_BOOKS,
              TaveloEvent::NET_IO_ERROR, TaveloEvent::NET_SECURITY_ERROR})
            connection.addEventListener(type, &connection,
                                        [&heard](const TaveloEvent& event) { heard.append(event.type()); });
        const auto waitForAnOutcome = [&heard] {
            for (QDeadlineTimer limit(std::chrono::minutes(2)); heard.isEmpty() && !limit.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        };
        connection.login({"pupil", "pupil123"});
        waitForAnOutcome();
        if (heard != QList{EventType(TaveloEvent::NET_AUTHENTICATED)})
            return state.SkipWithError("the sign-in has failed");

        const test::PeakResidentGrowth growth;
        if (!growth.isMeasured())
            return state.SkipWithError("the peak of resident memory cannot be reset");
        for ([[maybe_unused]] auto iteration : state) {
            heard.clear();
            state.SetIterationTime(timeOf([&] {
                connection.requestAvailableBooks();
                waitForAnOutcome();
            }));
        }
        if (heard != QList{EventType(TaveloEvent::NET_IO_ERROR)})
            state.SkipWithError("the list was not refused");
        state.counters["growth_MB"] = growth.megabytes();
        state.counters["budget_MB"] = REPLY_MEMORY_BUDGET_MB;
        state.counters["sent_MB"] = double(service.bodyBytesSent()) / (1 << 20);
    }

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
        service.waitForReadyRead();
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
                while (find<BookDownloadUpdateProgressPopup>()) {
                    longestPause = std::max(longestPause, timeOf(nextFrame));
                    peak = std::max(peak, residentMegabytes());
                }
            }));
        }
        if (!tile("1")->downloaded())
            state.SkipWithError("the download has failed");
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
READER_BENCHMARK(Shelf, BookListOf500MBWithItsLength, 1);
READER_BENCHMARK(Shelf, BookListOf500MBWithoutALength, 1);

} // namespace
} // namespace tavelo::bench
