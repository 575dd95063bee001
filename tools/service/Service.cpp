#include "service/Service.h"

#include "service/Api.h"
#include "service/HttpServer.h"

#include <QTcpServer>
#include <QThread>

namespace tavelo::service {

Service::Service(const QString& libraryFolder, const QString& stateFolder, Releases releases)
    : _api(std::make_unique<Api>(libraryFolder, stateFolder, releases)) {}

Service::~Service() {
    close();
}

bool Service::listen(quint16 port) {
    close();
    inOwnThread([&] {
        auto server = std::make_unique<HttpServer>([this](const Request& request) { return _api->answer(request); });
        auto* listener = new QTcpServer(server.get());
        if (!listener->listen(QHostAddress::LocalHost, port)) {
            _errorString = listener->errorString();
            return;
        }
        server->bind(listener);
        _port = listener->serverPort();
        _server = std::move(server);
    });
    return _server != nullptr;
}

void Service::close() {
    // The connections are descendants of the server, and go with it.
    if (_server)
        inOwnThread([this] { _server.reset(); });
}

QString Service::url() const {
    return QString("http://127.0.0.1:%1").arg(_port);
}

void Service::inOwnThread(const std::function<void()>& work) {
    if (thread() == QThread::currentThread())
        work();
    else
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

} // namespace tavelo::service
