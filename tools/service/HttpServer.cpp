#include "service/HttpServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <atomic>
#include <mutex>

namespace tavelo::service {
namespace {

constexpr qint64 CHUNK_SIZE = 256 * 1024;

/// Qt's debug trace shows every request, with its password or token. Unlike a rule, a filter outranks the environment.
void keepRequestsOutOfTheLog() {
    static std::atomic<QLoggingCategory::CategoryFilter> previous;
    static std::once_flag installed;
    std::call_once(installed, [] {
        previous = QLoggingCategory::installFilter([](QLoggingCategory* category) {
            if (const auto filter = previous.load())
                filter(category);
            if (QByteArrayView(category->categoryName()).startsWith("qt.httpserver"))
                category->setEnabled(QtDebugMsg, false);
        });
    });
}

Method methodOf(const QHttpServerRequest& request) {
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        return Method::Get;
    case QHttpServerRequest::Method::Post:
        return Method::Post;
    default:
        return Method::Other;
    }
}

Request read(const QHttpServerRequest& request) {
    const QString host = QString::fromLatin1(request.value("Host"));
    if (host.isEmpty())
        throw Failure{HttpStatus::BadRequest, "The Host header is missing."};
    const QUrl url = request.url();
    return {
        .method = methodOf(request),
        .origin = "http://" + host,
        .path = url.path(QUrl::FullyDecoded),
        .query = Form(url.query(QUrl::FullyEncoded).toLatin1()),
        .body = Form(request.body()),
    };
}

/// Feeds the socket as fast as it drains. The responder can do that too, but only a few hundred bytes at a time.
void stream(std::unique_ptr<QFile> source, QTcpSocket* socket) {
    source->setParent(socket);
    QFile* file = source.release();
    const auto feed = [file, socket, size = file->size()] {
        if (socket->bytesToWrite() >= CHUNK_SIZE)
            return;
        const QByteArray chunk = file->read(std::min(CHUNK_SIZE, size - file->pos()));
        socket->write(chunk);
        if (file->pos() == size) {
            socket->disconnect(file);
            file->deleteLater();
        } else if (chunk.isEmpty()) {
            // The length has been promised, so only a broken connection can tell that the rest will not come.
            socket->abort();
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, file, feed);
    feed();
}

void send(const Reply& reply, QHttpServerResponder responder) {
    const auto status = QHttpServerResponder::StatusCode(reply.status);
    if (const auto* bytes = std::get_if<QByteArray>(&reply.body))
        return responder.write(*bytes, reply.mimeType, status);

    auto file = std::make_unique<QFile>(std::get<Reply::File>(reply.body).path);
    if (!file->open(QIODevice::ReadOnly))
        throw Failure{HttpStatus::InternalError, "The file cannot be read: " + file->errorString()};
    responder.writeStatusLine(status);
    responder.writeHeaders({{"Content-Type", reply.mimeType}, {"Content-Length", QByteArray::number(file->size())}});
    responder.writeBody(""); // ends the headers
    stream(std::move(file), responder.socket());
}

} // namespace

HttpServer::HttpServer(Handler handler) : _handler(std::move(handler)) {
    keepRequestsOutOfTheLog();
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Otherwise the end of every reply waits some 40 ms for an acknowledgement, and a package has thousands of files.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    try {
        send(_handler(read(request)), makeResponder(request, socket));
    } catch (const Failure& failure) {
        const QJsonDocument error(QJsonObject{{"error", failure.reason}});
        send(Reply::json(error, failure.status), makeResponder(request, socket));
    }
    return true;
}

} // namespace tavelo::service
