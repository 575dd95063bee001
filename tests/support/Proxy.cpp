/*
 * Takes requests on a local port and either answers them by a rule, keeps them waiting or passes
 * them on to the service. `serve` collects the bytes of a connection until a message is whole, and
 * `handle` records it and looks for the first rule that matches its target. Rules are put at the
 * front of the list, which lets a later one override an earlier one, and a rule with an empty
 * `send` holds the request. Timers and the connection to the service are children of the client's
 * socket and end with it.
 */
#include "support/Proxy.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace tavelo::test {
namespace {

constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";
/// A connection that drops a moment after its last bytes is the harder one to notice.
constexpr std::chrono::milliseconds HANG_UP_DELAY{5};
/// What a flood writes at a time.
constexpr qint64 PIECE_BYTES = 64 << 10;

/// Nothing until the head has arrived.
std::optional<qsizetype> lengthOfMessage(const QByteArray& received) {
    // Header names may come in any case.
    static const QRegularExpression BODY_LENGTH(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    const qsizetype head = received.indexOf(END_OF_HEAD);
    if (head < 0)
        return std::nullopt;
    // Without a length the capture is empty and counts as 0, so the message ends with its head.
    // "GET / HTTP/1.1" and the blank line make 14 + 4 + 0 = 18 bytes; a declared length of 5 would
    // make it 5 more.
    return head + END_OF_HEAD.size() + BODY_LENGTH.match(received.first(head)).captured(1).toLongLong();
}

QByteArray head(int status, qsizetype length) {
    return QString("HTTP/1.1 %1 Status\r\nConnection: close\r\nContent-Length: %2\r\n\r\n")
        .arg(status)
        .arg(length)
        .toLatin1();
}

} // namespace

Proxy::Proxy(quint16 servicePort) : _servicePort(servicePort) {
    // No port is named, so the system picks a free one, which `url` then reports.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] { serve(nextPendingConnection()); });
}

void Proxy::answer(const QString& pattern, const QByteArray& body, int status) {
    answerRaw(pattern, head(status, body.size()) + body);
}

void Proxy::answerRaw(const QString& pattern, const QByteArray& bytes) {
    // The bytes are captured by value, because the rule outlives this call and may answer many
    // requests.
    _rules.prepend({QRegularExpression(pattern), [bytes](QTcpSocket* client) {
                        client->write(bytes);
                        // With the client as its context, the timer does nothing if the socket is
                        // gone by then.
                        QTimer::singleShot(HANG_UP_DELAY, client, &QTcpSocket::disconnectFromHost);
                    }});
}

void Proxy::trickle(const QString& pattern, std::chrono::milliseconds interval, qint64 length) {
    _rules.prepend({QRegularExpression(pattern), [this, interval, length](QTcpSocket* client) {
                        client->write(head(200, length));
                        // As a child of the client the timer stops when the reader hangs up and
                        // the socket is deleted.
                        auto* pace = new QTimer(client);
                        // `left` is this reply's own countdown. With a length of 3 and an interval
                        // of 100 ms, a byte goes out after about 100, 200 and 300 ms; then the
                        // timer stops, and the connection stays open.
                        connect(pace, &QTimer::timeout, client, [this, client, pace, left = length]() mutable {
                            client->write(" ");
                            ++_bodyBytesSent;
                            if (--left == 0)
                                pace->stop();
                        });
                        pace->start(interval);
                    }});
}

void Proxy::flood(const QString& pattern, qint64 length, Length declared) {
    _rules.prepend({QRegularExpression(pattern), [this, length, declared](QTcpSocket* client) {
                        client->write(declared == Length::Declared
                                          ? head(200, length)
                                          : QByteArray("HTTP/1.1 200 Status\r\nConnection: close\r\n\r\n"));
                        // A piece more whenever the last has gone, so that no more of it waits here than that.
                        const auto more = [this, client, left = std::make_shared<qint64>(length)] {
                            // The signal also comes when only part of a piece has gone; the next
                            // piece waits until the rest has followed.
                            if (client->bytesToWrite() > 0)
                                return;
                            if (*left == 0)
                                return client->disconnectFromHost();
                            // A flood of 150000 bytes goes out as 65536, 65536 and 18928; the call
                            // after that finds nothing left and hangs up.
                            const qint64 piece = std::min(*left, PIECE_BYTES);
                            client->write(QByteArray(piece, ' '));
                            *left -= piece;
                            _bodyBytesSent += piece;
                        };
                        // The connection gets a copy of `more`, and the shared counter keeps that
                        // copy and the direct call below in step. If the head is still waiting to
                        // be written, the direct call returns at once and this signal starts the
                        // body.
                        connect(client, &QTcpSocket::bytesWritten, client, more);
                        more();
                    }});
}

void Proxy::cutShort(const QString& pattern) {
    // The head promises 1000 bytes, and the connection ends after two.
    answerRaw(pattern, head(200, 1000) + "[]");
}

void Proxy::hold(const QString& pattern) {
    _rules.prepend({QRegularExpression(pattern), {}});
}

void Proxy::release(const QString& pattern) {
    const QRegularExpression held(pattern);
    // Only holding rules go; one that answers the same pattern stays in force.
    _rules.removeIf([&](const Rule& rule) { return !rule.send && rule.pattern == held; });
    // Waiting requests are chosen by their target, not by the rule that stopped them.
    const auto isHeldByIt = [&](const Held& each) { return held.match(each.target).hasMatch(); };
    QList<Held> waiting;
    std::ranges::copy_if(_held, std::back_inserter(waiting), isHeldByIt);
    // They leave `_held` before they are let through, so `isHolding` no longer counts them.
    _held.removeIf(isHeldByIt);
    for (const Held& each : waiting)
        each.letThrough();
}

void Proxy::restore() {
    _rules.clear();
    for (const Held& each : std::exchange(_held, {}))
        each.letThrough();
}

QList<Proxy::Request> Proxy::requests(const QString& pattern) const {
    QList<Request> matching = _requests;
    // An empty pattern matches every target, which makes the default return all requests.
    matching.removeIf(
        [&](const Request& request) { return !QRegularExpression(pattern).match(request.target).hasMatch(); });
    return matching;
}

void Proxy::serve(QTcpSocket* client) {
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    // `received` lives in the lambda and so belongs to this one connection.
    connect(client, &QTcpSocket::readyRead, this, [this, client, received = QByteArray()]() mutable {
        received += client->readAll();
        // Until the head is there the length is empty and equals no size. Emptying the buffer
        // readies it for the next request on the same connection, which the client is expected to
        // send only after its reply.
        if (lengthOfMessage(received) == received.size())
            handle(client, std::exchange(received, {}));
    });
}

void Proxy::handle(QTcpSocket* client, const QByteArray& message) {
    // The second word of the first line: "GET /list?a=1 HTTP/1.1" gives "/list?a=1".
    const QByteArray target = message.first(message.indexOf('\r')).split(' ').value(1);
    _requests.append({target, message.sliced(message.indexOf(END_OF_HEAD) + END_OF_HEAD.size())});

    const auto rule =
        std::ranges::find_if(_rules, [&](const Rule& each) { return each.pattern.match(target).hasMatch(); });
    if (rule == _rules.end()) {
        forward(client, message);
    } else if (rule->send) {
        rule->send(client);
    } else {
        // The reader may hang up while its request waits, and the socket is then deleted; the
        // `QPointer` turns null and the request is dropped.
        _held.append({target, [this, client = QPointer(client), message] {
                          if (client)
                              forward(client, message);
                      }});
    }
}

void Proxy::forward(QTcpSocket* client, const QByteArray& message) const {
    // Each client has one connection to the service, kept as its child and used again for its
    // later requests.
    auto* service = client->findChild<QTcpSocket*>();
    if (!service) {
        service = new QTcpSocket(client);
        connect(service, &QTcpSocket::readyRead, client, [=] { client->write(service->readAll()); });
        // The service closing its end is reported as an error too, so the reader sees that hang-up
        // as well.
        connect(service, &QTcpSocket::errorOccurred, client, &QTcpSocket::disconnectFromHost);
        service->connectToHost(QHostAddress::LocalHost, _servicePort);
    }
    // The connection may not stand yet; the socket keeps the bytes until it does.
    service->write(message);
}

} // namespace tavelo::test
