/*
 * Runs the service in the test's process and sends it requests that look synchronous. Each request
 * goes through one private helper that spins an event loop until the reply is finished, which also
 * lets a service on the same thread do its work.
 */
#include "service/ServiceTest.h"

#include <QEventLoop>
#include <QNetworkReply>

namespace tavelo::test {

ServiceTest::ServiceTest() {
    // A stalled request is aborted after Qt's default time, so waiting for a reply comes to an
    // end.
    network.setTransferTimeout();
    library.writeAccounts();
    restart();
}

void ServiceTest::restart(service::Releases releases) {
    // Port 0 lets the system choose a free one. The old port is read before emplace destroys the
    // old service, which has to let go of it before the new one listens.
    const quint16 port = server ? server->port() : 0;
    server.emplace(path("library"), path("state"), releases);
    EXPECT_TRUE(server->listen(port)) << qPrintable(server->errorString());
    host = server->url();
}

void ServiceTest::publish(const QString& id, const QString& version, const Files& files) {
    // The files are in place before the version is published.
    for (const auto& [name, bytes] : files.asKeyValueRange())
        writeFile(library.packageFolder(id, version) + '/' + name, bytes);
    library.publish({.id = id}, version);
}

void ServiceTest::signIn(const QString& username) {
    const Answer answer = get(host + "/api/authenticate?username=" + username + "&password=" + username + "123");
    ASSERT_EQ(answer.status, 200);
    token = answer.object()["token"].toString();
}

ServiceTest::Answer ServiceTest::api(const QString& path, const QByteArray& form) {
    QNetworkRequest request(apiUrl(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return await(network.post(request, form));
}

ServiceTest::Answer ServiceTest::get(const QString& url) {
    return await(network.get(QNetworkRequest(url)));
}

QStringList ServiceTest::column(const QJsonValue& objects, const QString& member) {
    QStringList values;
    for (const QJsonValue object : objects.toArray())
        values << object[member].toString();
    return values;
}

ServiceTest::Answer ServiceTest::await(QNetworkReply* reply) {
    // Deletes the reply on return, after its body has been read.
    const std::unique_ptr<QNetworkReply> owner(reply);
    // Not `waitFor`, which sleeps between its turns: an upload takes hundreds of them.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace tavelo::test
