// The local service on a free port, over a library with the sample accounts, and a plain HTTP client to ask it.
#pragma once

#include "sample/LibraryWriter.h"
#include "service/Service.h"
#include "support/Sandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

namespace tavelo::test {

class ServiceTest : public Sandbox {
protected:
    using Files = QMap<QString, QByteArray>;

    struct Answer {
        /// 0 where none came.
        int status = 0;
        QByteArray body;

        QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
        QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
    };

    ServiceTest();

    /// A new service over the same folders and on the same port.
    void restart(service::Releases releases = service::Releases::AtOnce);
    void publish(const QString& id, const QString& version, const Files& files);

    /// Signs in with one of the sample accounts. The requests under "/api" carry its token from then on.
    void signIn(const QString& username);
    Answer api(const QString& path) { return get(apiUrl(path)); }
    Answer api(const QString& path, const QByteArray& form);
    Answer get(const QString& url);

    static QByteArray encoded(const QString& text) { return QUrl::toPercentEncoding(text); }
    /// One member of each of the objects.
    static QStringList column(const QJsonValue& objects, const QString& member);

    sample::LibraryWriter library{path("library")};
    std::optional<service::Service> server;
    QString host;
    QString token;
    QNetworkAccessManager network;

private:
    QString apiUrl(const QString& path) const { return host + "/api" + path + "?token=" + token; }
    static Answer await(QNetworkReply* reply);
};

} // namespace tavelo::test
