#include "platform/system/Http.h"

#include "platform/system/Trace.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace tavelo {
namespace {

/// Whatever the logging rules say: Qt's network messages may quote an address.
void silenceNetworkLogs() {
    static std::atomic<QLoggingCategory::CategoryFilter> byTheRules = nullptr;
    if (byTheRules)
        return;
    byTheRules = QLoggingCategory::installFilter([](QLoggingCategory* category) {
        if (const auto filter = byTheRules.load())
            filter(category);
        if (QByteArrayView(category->categoryName()).startsWith("qt.network")) {
            for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
                category->setEnabled(type, false);
        }
    });
}

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        silenceNetworkLogs();
        manager = new QNetworkAccessManager(qApp);
    }
    return *manager;
}

HttpReply outcomeOf(QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt 6.4 can miss that the connection has dropped in the middle of a body, if the reply began very promptly.
    const bool isWhole = reply.hasRawHeader("Content-Encoding") ||
                         reply.bytesAvailable() >= reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (error == QNetworkReply::NoError && status / 100 == 2 && isWhole)
        return {.body = reply.readAll()};

    qCDebug(trace) << "A request has failed:" << error << "with the status" << status;
    const bool isInsecure =
        error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
    return {.failure = isInsecure ? HttpReply::Failure::Security : HttpReply::Failure::Io};
}

} // namespace

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(name.toPercentEncoding() + '=' + value.toPercentEncoding());
    return pairs.join('&');
}

void HttpRequest::get(const QUrl& url, Done done) {
    send(url, std::nullopt, std::move(done));
}

void HttpRequest::post(const QUrl& url, const QByteArray& form, Done done) {
    send(url, form, std::move(done));
}

void HttpRequest::abort() {
    QObject* running = std::exchange(_running, nullptr);
    if (!running)
        return;
    running->disconnect(this);
    if (auto* reply = qobject_cast<QNetworkReply*>(running))
        reply->abort();
    running->deleteLater();
}

void HttpRequest::send(const QUrl& url, const std::optional<QByteArray>& form, Done done) {
    abort();

    // Qt would read "file:" and "qrc:" addresses just as readily.
    if (url.scheme() != "http" && url.scheme() != "https") {
        auto* refusal = new QTimer(this);
        _running = refusal;
        connect(refusal, &QTimer::timeout, this, [this, done = std::move(done)] {
            abort();
            done({.failure = HttpReply::Failure::Io});
        });
        refusal->start();
        return;
    }

    QNetworkRequest request(url);
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = form ? network().post(request, *form) : network().get(request);
    _running = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        _running = nullptr;
        reply->deleteLater();
        done(outcomeOf(*reply));
    });
}

} // namespace tavelo
