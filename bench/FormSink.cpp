/*
 * Answers a form uploaded over a local connection and reduces the file in its last field to a byte
 * count and a checksum. Bytes pass from take, which collects the head, to takeBody, which looks
 * for the field, and on to decode, which undoes the percent-encoding and then the base64. The
 * state belongs to the sink and not to a connection, so forms have to come one after another, with
 * clear between them.
 */
#include "FormSink.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace tavelo::bench {

// The '&' keeps a field `file` from being found in `&myfile=`. It also means that the field cannot
// be the first of the form.
FormSink::FormSink(const QByteArray& fileField) : _fieldStart('&' + fileField + '=') {
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        QTcpSocket* client = _server.nextPendingConnection();
        // What waits to be decoded would count as the memory of the upload.
        constexpr qint64 WAITING_BYTES = 64 << 10;
        // Once this buffer is full the socket stops reading, and TCP holds the sender back.
        client->setReadBufferSize(WAITING_BYTES);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
            take(client->readAll());
            if (_hasArrived)
                client->write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n{\"id\":1}");
        });
    });
}

bool FormSink::listen() {
    return _server.listen(QHostAddress::LocalHost);
}

void FormSink::clear() {
    _head.clear();
    _remaining.reset();
    _pending.clear();
    _isInField = false;
    _base64.clear();
    _fileBytes = 0;
    _checksum.reset();
    _hasArrived = false;
}

void FormSink::take(const QByteArray& bytes) {
    if (_remaining)
        return takeBody(bytes);
    _head += bytes;
    const qsizetype end = _head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    static const QRegularExpression LENGTH(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    _remaining = LENGTH.match(QString::fromLatin1(_head)).captured(1).toLongLong();
    // The piece that ends the head may already hold the start of the body, after the four
    // characters of the blank line.
    takeBody(_head.sliced(end + 4));
}

void FormSink::takeBody(const QByteArray& bytes) {
    *_remaining -= bytes.size();
    _pending += bytes;
    // Until the field is found everything stays in `_pending`, since its name may be cut between
    // two pieces.
    if (!_isInField) {
        const qsizetype start = _pending.indexOf(_fieldStart);
        if (start < 0)
            return;
        _pending.remove(0, start + _fieldStart.size());
        _isInField = true;
    }
    decode(*_remaining <= 0);
    _hasArrived = *_remaining <= 0;
}

void FormSink::decode(bool isEnd) {
    // Of "ab%2" the last '%' is at 2, which is more than 4 - 3, so "%2" waits. Of "a%2B" it is at
    // 1, and all four characters are decoded.
    qsizetype whole = _pending.size();
    // An escape that is cut off waits for the rest of it.
    if (const qsizetype escape = _pending.lastIndexOf('%'); !isEnd && escape >= 0 && escape > whole - 3)
        whole = escape;
    _base64 += QByteArray::fromPercentEncoding(_pending.first(whole));
    _pending.remove(0, whole);
    // Four characters of base64 stand for three bytes, so of 10 characters 8 are decoded now and 2
    // wait. At the end whatever is left is decoded.
    const qsizetype quads = isEnd ? _base64.size() : _base64.size() / 4 * 4;
    const QByteArray decoded = QByteArray::fromBase64(_base64.first(quads));
    _base64.remove(0, quads);
    _fileBytes += decoded.size();
    _checksum.addData(decoded);
}

} // namespace tavelo::bench
