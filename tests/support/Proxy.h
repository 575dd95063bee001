// Stands between the reader and the service, records the requests, and answers some of them itself: that is how a test
// gets a dropped connection, a reply that never comes, or a service with other habits.
#pragma once

#include <QRegularExpression>
#include <QTcpServer>

namespace tavelo::test {

class Proxy : public QTcpServer {
public:
    struct Request {
        QByteArray target; ///< The path and the query, as they were sent.
        QByteArray body;
    };

    explicit Proxy(quint16 servicePort);

    QString url() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    // Each holds for the requests whose target matches `pattern`. The rule that was set last wins.
    void answer(const QString& pattern, const QByteArray& body, int status = 200);
    /// Sends exactly these bytes, and hangs up.
    void answerRaw(const QString& pattern, const QByteArray& bytes);
    /// Hangs up in the middle of the body.
    void cutShort(const QString& pattern);
    /// Sends the head of a reply with a body of `length` bytes, and then one byte of it every `interval`.
    void trickle(const QString& pattern, std::chrono::milliseconds interval, qint64 length = 1 << 20);
    enum class Length { Declared, Unsaid };
    /// Sends a body of `length` bytes as fast as the reader takes it, and hangs up. Without a declared length only the
    /// end of the connection ends it.
    void flood(const QString& pattern, qint64 length, Length declared);
    /// The bytes of bodies that `flood` and `trickle` have sent so far.
    qint64 bodyBytesSent() const { return _bodyBytesSent; }
    /// Keeps the request waiting until `release` or `restore`.
    void hold(const QString& pattern);
    bool isHolding() const { return !_held.isEmpty(); }
    /// Drops the holding rule of this `pattern`, and lets the requests that it kept waiting through.
    void release(const QString& pattern);
    /// Drops every rule, and lets the waiting requests through.
    void restore();

    /// The requests so far whose target matches.
    QList<Request> requests(const QString& pattern = {}) const;

private:
    struct Rule {
        QRegularExpression pattern;
        std::function<void(QTcpSocket*)> send; ///< Nothing holds the request.
    };

    void serve(QTcpSocket* client);
    void handle(QTcpSocket* client, const QByteArray& message);
    void forward(QTcpSocket* client, const QByteArray& message) const;

    const quint16 _servicePort;
    QList<Rule> _rules;
    QList<Request> _requests;
    struct Held {
        QByteArray target;
        std::function<void()> letThrough;
    };
    QList<Held> _held;
    qint64 _bodyBytesSent = 0;
};

} // namespace tavelo::test
