// The stand-in for the publisher's online service: an HTTP server on the loopback address, over a library folder that
// it only reads and a state folder that it keeps uploads and ratings in.
//
// It answers in the event loop of the thread that it lives in. After `moveToThread`, its owner goes on calling it from
// outside, and closes it before that thread ends.
#pragma once

#include "service/Releases.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tavelo::service {

class Api;
class HttpServer;

class Service : public QObject {
public:
    Service(const QString& libraryFolder, const QString& stateFolder, Releases releases = Releases::AtOnce);
    ~Service() override;

    /// Port 0 takes a free one.
    [[nodiscard]] bool listen(quint16 port = 0);
    /// Stops listening and drops every connection. The tokens are good again after the next `listen`.
    void close();

    /// These keep their values after `close`. The address has no slash at its end.
    quint16 port() const { return _port; }
    QString url() const;
    /// Why the last `listen` failed.
    QString errorString() const { return _errorString; }

private:
    void inOwnThread(const std::function<void()>& work);

    std::unique_ptr<Api> _api;
    std::unique_ptr<HttpServer> _server;
    quint16 _port = 0;
    QString _errorString;
};

} // namespace tavelo::service
