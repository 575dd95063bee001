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
        return {.body = reply.readAll(), .status = status};

    qCDebug(trace) << "A request has failed:" << error << "with the status" << status;
    const bool isInsecure =
        error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
    return {.failure = isInsecure ? HttpReply::Failure::Security : HttpReply::Failure::Io, .status = status};
}

/// Without it, a service that takes the connection and then says nothing would keep the request for ever. Every byte
/// that moves, either way, starts the count again, so a slow transfer that keeps going runs to its end.
void endWhenSilent(QNetworkReply& reply, std::chrono::milliseconds limit) {
    auto* silence = new QTimer(&reply);
    silence->setSingleShot(true);
    const auto restart = [silence] { silence->start(); };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, silence, restart);
    QObject::connect(&reply, &QNetworkReply::readyRead, silence, restart);
    QObject::connect(&reply, &QNetworkReply::downloadProgress, silence, restart);
    QObject::connect(&reply, &QNetworkReply::uploadProgress, silence, restart);
    QObject::connect(&reply, &QNetworkReply::finished, silence, &QTimer::stop);
    // The reply then finishes as cancelled, which is an `Io` failure.
    QObject::connect(silence, &QTimer::timeout, &reply, [&reply, limit] {
        qCDebug(trace) << "A request has been silent for" << limit.count() << "ms";
        reply.abort();
    });
    silence->start(limit);
}

} // namespace

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(name.toPercentEncoding() + '=' + value.toPercentEncoding());
    return pairs.join('&');
}

void HttpRequest::get(const QUrl& url, Done done, std::chrono::milliseconds silenceLimit) {
    send(url, std::nullopt, std::move(done), silenceLimit);
}

void HttpRequest::post(const QUrl& url, const QByteArray& form, Done done) {
    send(url, form, std::move(done), SILENCE_LIMIT);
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

void HttpRequest::send(const QUrl& url, const std::optional<QByteArray>& form, Done done,
                       std::chrono::milliseconds silenceLimit) {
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
    endWhenSilent(*reply, silenceLimit);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        _running = nullptr;
        reply->deleteLater();
        done(outcomeOf(*reply));
    });
}

} // namespace tavelo
