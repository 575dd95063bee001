// Carries requests to one handler and its replies back. Files are streamed, a Failure becomes an error reply, and
// no request is ever logged.
#pragma once

#include "service/Messages.h"

#include <QAbstractHttpServer>

#include <functional>

namespace tavelo::service {

class HttpServer : public QAbstractHttpServer {
public:
    /// May throw a Failure.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServer(Handler handler);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    Handler _handler;
};

} // namespace tavelo::service
