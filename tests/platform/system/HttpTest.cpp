/*
 * Runs HTTP requests against local servers and checks how they end: with a body, with a failure of
 * a certain kind, or cut off by a limit on silence, total time or size. SlowService paces single
 * connections for the silence test, while the other plain HTTP tests use a proxy that can trickle,
 * flood or break off. Requests report through a callback, so the tests store the reply in an
 * optional and run waitFor() until it is there. The request object has to stay alive until then.
 */
#include "platform/system/Http.h"
#include "platform/system/Files.h"
#include "support/PeakResident.h"
#include "support/Publisher.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace tavelo::test {
namespace {

struct Http : Sandbox {
    // Turns the callback into a return value. Should no reply come within the wait, a default
    // HttpReply is returned, so the caller's comparison fails rather than the process.
    static HttpReply fetch(const QString& url) {
        HttpRequest request;
        std::optional<HttpReply> result;
        request.get(url, [&](const HttpReply& reply) { result = reply; });
        waitFor([&] { return result.has_value(); });
        return result.value_or(HttpReply());
    }
};

/// A service that takes its time: it reads a request at the pace it is given, and then sends one piece of its reply
/// at each step, keeping the connection open after the last.
class SlowService : public QTcpServer {
public:
    SlowService(std::chrono::milliseconds step, QByteArrayList pieces, qint64 bytesReadEachStep = 1 << 20)
        : _step(step), _pieces(std::move(pieces)), _bytesReadEachStep(bytesReadEachStep) {
        // No port is given, so the system picks a free one, which url() then reads back. Tests
        // running side by side don't collide.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket* client = nextPendingConnection())
                serve(client);
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    void serve(QTcpSocket* client) {
        // Without this limit Qt would take in bytes as fast as they arrive. With it the system's
        // buffers fill up and the sender is really held back.
        client->setReadBufferSize(_bytesReadEachStep);
        // Belongs to the client, so the timer and the state in its lambda go when the socket does.
        auto* pace = new QTimer(client);
        // Here body is the number of body bytes received less the number declared, and negative
        // until the request is complete. With 100 declared and 40 received it is -60, so the next
        // step still adds to head and works it out anew. With the other 60 it reaches 0 and the
        // reply starts in that same step.
        connect(pace, &QTimer::timeout, client, [this, client, head = QByteArray(), body = -1LL, sent = 0]() mutable {
            const QByteArray bytes = client->read(_bytesReadEachStep);
            if (body < 0) {
                head += bytes;
                if (const qsizetype end = head.indexOf("\r\n\r\n"); end >= 0)
                    body = head.size() - end - 4 - contentLength(head.first(end));
            } else {
                body += bytes.size();
            }
            if (body >= 0 && sent < _pieces.size())
                client->write(_pieces[sent++]);
        });
        pace->start(_step);
    }

    static qint64 contentLength(const QByteArray& head) {
        static const QRegularExpression LENGTH(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
        // Without the header the captured text is empty and converts to 0, so a GET is complete as
        // soon as its head is.
        return LENGTH.match(head).captured(1).toLongLong();
    }

    std::chrono::milliseconds _step;
    QByteArrayList _pieces;
    qint64 _bytesReadEachStep;
};

TEST_F(Http, ACertificateThatNobodyVouchesForIsASecurityFailure) {
    // The certificate is self-signed but names the address that is fetched. That leaves the
    // missing issuer, not a wrong host name, as the reason for the failure.
    ASSERT_EQ(
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc",
                                      "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                      path("key"), "-out", path("certificate")}),
        0);
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(readFile(path("certificate"))));
    identity.setPrivateKey(QSslKey(readFile(path("key")), QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    EXPECT_EQ(fetch(QString("https://127.0.0.1:%1/").arg(server.serverPort())).failure, HttpReply::Failure::Security);
}

TEST_F(Http, NoRedirectLeadsToALocalFileAndNoLogSeesAnAddress) {
    // Static, because a message handler is a plain function pointer and its lambda can't capture.
    // The mutex is there because messages may come from other threads.
    static QString log;
    static QMutex mutex;
    // Switches on the debug output of Qt's own categories too, since an address could also slip
    // out there.
    QLoggingCategory::setFilterRules("*=true");
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            const QMutexLocker lock(&mutex);
            log += line;
        });

    Publisher publisher(path("publisher"));
    // Following this redirect would turn a web request into reading a local file.
    publisher.proxy.answerRaw("moved",
                              "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    publisher.proxy.cutShort("cut");
    // Each address carries the same token, so a single search of the log finds a leak from any of
    // the three.
    for (const char* request : {"/moved", "/cut", "/api/profile"})
        EXPECT_EQ(fetch(publisher.proxy.url() + request + "?token=sesame").failure, HttpReply::Failure::Io) << request;

    qInstallMessageHandler(usual);
    QLoggingCategory::setFilterRules({});
    // Shows that messages were really caught. With an empty log the next check would prove
    // nothing.
    EXPECT_TRUE(log.contains("A request has failed"));
    EXPECT_FALSE(log.contains("sesame"));
}

TEST_F(Http, SilenceEndsARequestAndASlowOneRunsOn) {
    using namespace std::chrono_literals;
    constexpr auto LIMIT = 1s;
    HttpRequest::SILENCE_LIMIT = LIMIT;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n";
    const QByteArray body = "twelve bytes";
    // The head and six pieces of two bytes. At 400 ms a piece the reply takes about 2.8 s, well
    // over the limit of 1 s, though no single pause reaches it.
    QByteArrayList trickle{head};
    for (qsizetype at = 0; at < body.size(); at += 2)
        trickle.append(body.sliced(at, 2));

    struct Case {
        const char* what;
        SlowService service;
        // At 1 MB every 25 ms the 100 MB upload below takes about 2.5 s, in which the server sends
        // nothing until the end.
        QByteArray upload{};
        // No value stands for success.
        std::optional<HttpReply::Failure> failure = HttpReply::Failure::Io;
    } cases[] = {
        {"takes the connection and says nothing", {100ms, {}}},
        {"stops in the middle of the body", {100ms, {head, "twelve"}}},
        {"sends two bytes every 400 ms", {400ms, trickle}, {}, std::nullopt},
        // What the two sides' buffers hold when the last byte has left drains in a tenth of the whole.
        {"reads an upload of 100 MB at 40 MB a second",
         {25ms, {head + body}, 1 << 20},
         QByteArray(100 << 20, 'x'),
         std::nullopt},
    };
    // By reference, since the services are QObjects and can't be copied.
    for (Case& each : cases) {
        SCOPED_TRACE(each.what);
        HttpRequest request;
        std::optional<HttpReply> result;
        const auto done = [&](const HttpReply& reply) { result = reply; };
        QElapsedTimer clock;
        clock.start();
        if (each.upload.isEmpty())
            request.get(each.service.url(), done);
        else
            request.post(each.service.url(), each.upload, done);
        waitFor([&] { return result.has_value(); });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->failure, each.failure);
        // A failed reply hands over no partial body: the "twelve" that did arrive is dropped.
        EXPECT_EQ(result->body, each.failure ? QByteArray() : body);
        // A timer may ring a twentieth early.
        EXPECT_GT(std::chrono::milliseconds(clock.elapsed()), LIMIT * 0.9);
    }
}

TEST_F(Http, ADeadlineEndsAReplyHeldInMemoryButNeitherAFileNorAnUpload) {
    using namespace std::chrono_literals;
    HttpRequest::SILENCE_LIMIT = 500ms;
    // The bytes come every 100 ms, well within the silence limit of 500 ms, so it is the deadline
    // that has to end the request.
    HttpRequest::DEADLINE = 1s;
    Proxy service(0);
    // Two seconds in all, at a byte every tenth.
    service.trickle("trickle", 100ms, 20);
    writeFile(path("form"), "a=1");
    QThreadPool disk;
    disk.setMaxThreadCount(1);

    struct Case {
        const char* what;
        std::function<void(HttpRequest&, HttpRequest::Done)> send;
        std::optional<HttpReply::Failure> failure;
    } cases[] = {
        {"read into memory", [&](HttpRequest& request, auto done) { request.get(service.url() + "/trickle", done); },
         HttpReply::Failure::Io},
        {"a form's reply",
         [&](HttpRequest& request, auto done) { request.post(service.url() + "/trickle", "a=1", done); },
         HttpReply::Failure::Io},
        {"to a file",
         [&](HttpRequest& request, auto done) {
             request.get(service.url() + "/trickle", BodyFile{.path = path("body"), .disk = &disk}, done);
         },
         std::nullopt},
        {"a form sent from a file",
         [&](HttpRequest& request, auto done) { request.postFile(service.url() + "/trickle", path("form"), done); },
         std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        HttpRequest request;
        std::optional<HttpReply> result;
        QElapsedTimer clock;
        clock.start();
        each.send(request, [&](const HttpReply& reply) { result = reply; });
        waitFor([&] { return result.has_value(); });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->failure, each.failure);
        const auto took = std::chrono::milliseconds(clock.elapsed());
        if (each.failure) {
            EXPECT_GT(took, HttpRequest::DEADLINE * 0.9);
            // 1.8 s is short of the 2 s that the whole reply needs, so the request was ended and
            // didn't just run out.
            EXPECT_LT(took, 1800ms);
        } else {
            EXPECT_GT(took, 1800ms);
            // The size is reported even where the body went to a file.
            EXPECT_EQ(result->size, 20);
        }
    }
    EXPECT_EQ(readFile(path("body")), QByteArray(20, ' '));
}

TEST_F(Http, AReplyTooLongForMemoryIsRefusedBeforeItFillsIt) {
    constexpr qint64 LONG = qint64(500) << 20;
    // Goes unused when the check below is compiled out for the address sanitizer.
    [[maybe_unused]] constexpr qint64 MOST_GROWTH = 16 << 20;
    // A declared length can be refused from the head alone. An unsaid one is discovered only by
    // counting what arrives.
    for (const Proxy::Length length : {Proxy::Length::Declared, Proxy::Length::Unsaid}) {
        SCOPED_TRACE(length == Proxy::Length::Declared ? "declared" : "unsaid");
        Proxy service(0);
        service.flood("long", LONG, length);
        const PeakResidentGrowth growth;
        ASSERT_TRUE(growth.isMeasured());
        EXPECT_EQ(fetch(service.url() + "/long").failure, HttpReply::Failure::Io);
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer holds what is freed back from reuse, so there the process's memory says nothing of
        // what the reader keeps; what the service got to send still does.
        EXPECT_LT(growth.bytes(), MOST_GROWTH);
#endif
        // A quarter is 125 MB. The margin covers what the buffers between the two sides take in
        // before the connection is dropped.
        EXPECT_LT(service.bodyBytesSent(), LONG / 4);
    }

    // The limit itself holds, and so does one of a body that goes to a file, which then leaves nothing.
    Proxy service(0);
    QThreadPool disk;
    disk.setMaxThreadCount(1);
    QDir().mkpath(path("bodies"));
    // The limit is inclusive: a body of exactly MAX_BODY_BYTES arrives whole, and one byte more
    // yields an empty body.
    for (const qint64 length : {HttpRequest::MAX_BODY_BYTES, HttpRequest::MAX_BODY_BYTES + 1}) {
        for (const Proxy::Length declared : {Proxy::Length::Declared, Proxy::Length::Unsaid}) {
            service.flood("long", length, declared);
            EXPECT_EQ(fetch(service.url() + "/long").body.size(), length > HttpRequest::MAX_BODY_BYTES ? 0 : length);
            HttpRequest request;
            std::optional<HttpReply> result;
            // The file's own limit is one byte less than the body, so both lengths have to fail
            // here, including the one that memory accepts.
            request.get(service.url() + "/long",
                        BodyFile{.path = path("bodies/file"), .disk = &disk, .maxBytes = length - 1},
                        [&](const HttpReply& reply) { result = reply; });
            waitFor([&] { return result.has_value(); });
            EXPECT_EQ(result->failure, HttpReply::Failure::Io);
        }
    }
    // What was on its way to the disk lets go of the half file there.
    waitFor([&] { return QDir(path("bodies")).isEmpty(QDir::Files | QDir::Hidden); });
}

} // namespace
} // namespace tavelo::test
