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

/// Nothing until the head has arrived.
std::optional<qsizetype> lengthOfMessage(const QByteArray& received) {
    static const QRegularExpression BODY_LENGTH(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    const qsizetype head = received.indexOf(END_OF_HEAD);
    if (head < 0)
        return std::nullopt;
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
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] { serve(nextPendingConnection()); });
}

void Proxy::answer(const QString& pattern, const QByteArray& body, int status) {
    answerRaw(pattern, head(status, body.size()) + body);
}

void Proxy::answerRaw(const QString& pattern, const QByteArray& bytes) {
    _rules.prepend({QRegularExpression(pattern), bytes});
}

void Proxy::cutShort(const QString& pattern) {
    answerRaw(pattern, head(200, 1000) + "[]");
}

void Proxy::hold(const QString& pattern) {
    _rules.prepend({QRegularExpression(pattern), std::nullopt});
}

void Proxy::release(const QString& pattern) {
    const QRegularExpression held(pattern);
    _rules.removeIf([&](const Rule& rule) { return !rule.bytes && rule.pattern == held; });
    const auto isHeldByIt = [&](const Held& each) { return held.match(each.target).hasMatch(); };
    QList<Held> waiting;
    std::ranges::copy_if(_held, std::back_inserter(waiting), isHeldByIt);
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
    matching.removeIf(
        [&](const Request& request) { return !QRegularExpression(pattern).match(request.target).hasMatch(); });
    return matching;
}

void Proxy::serve(QTcpSocket* client) {
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QTcpSocket::readyRead, this, [this, client, received = QByteArray()]() mutable {
        received += client->readAll();
        if (lengthOfMessage(received) == received.size())
            handle(client, std::exchange(received, {}));
    });
}

void Proxy::handle(QTcpSocket* client, const QByteArray& message) {
    const QByteArray target = message.first(message.indexOf('\r')).split(' ').value(1);
    _requests.append({target, message.sliced(message.indexOf(END_OF_HEAD) + END_OF_HEAD.size())});

    const auto rule =
        std::ranges::find_if(_rules, [&](const Rule& each) { return each.pattern.match(target).hasMatch(); });
    if (rule == _rules.end()) {
        forward(client, message);
    } else if (rule->bytes) {
        client->write(*rule->bytes);
        QTimer::singleShot(HANG_UP_DELAY, client, &QTcpSocket::disconnectFromHost);
    } else {
        _held.append({target, [this, client = QPointer(client), message] {
                          if (client)
                              forward(client, message);
                      }});
    }
}

void Proxy::forward(QTcpSocket* client, const QByteArray& message) const {
    auto* service = client->findChild<QTcpSocket*>();
    if (!service) {
        service = new QTcpSocket(client);
        connect(service, &QTcpSocket::readyRead, client, [=] { client->write(service->readAll()); });
        connect(service, &QTcpSocket::errorOccurred, client, &QTcpSocket::disconnectFromHost);
        service->connectToHost(QHostAddress::LocalHost, _servicePort);
    }
    service->write(message);
}

} // namespace tavelo::test
