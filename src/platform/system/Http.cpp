#include "platform/system/Http.h"

#include "platform/system/Background.h"
#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QCoreApplication>
#include <QFile>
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

enum class Body { InMemory, Elsewhere };

/// `alreadyRead` is the part of the body that was taken from `reply` before its end.
HttpReply outcomeOf(QNetworkReply& reply, Body body = Body::InMemory, qint64 alreadyRead = 0) {
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 size = alreadyRead + reply.bytesAvailable();
    // Qt 6.4 can miss that the connection has dropped in the middle of a body, if the reply began very promptly.
    const bool isWhole = reply.hasRawHeader("Content-Encoding") ||
                         size >= reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (error == QNetworkReply::NoError && status / 100 == 2 && isWhole)
        return {.body = body == Body::InMemory ? reply.readAll() : QByteArray(), .status = status, .size = size};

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

/// Takes a body to its file piece by piece. No more of it waits in memory than a few pieces: while the disk is behind,
/// the reply is not read, and Qt then stops reading from the connection.
class BodyWriter : public QObject {
public:
    static constexpr qint64 PIECE_BYTES = 256 << 10;
    static constexpr qint64 MAX_WAITING_BYTES = 4 * PIECE_BYTES;

    /// `end` hears the outcome once; it may destroy the reply, and this with it.
    BodyWriter(QNetworkReply& reply, BodyFile file, std::function<void(const HttpReply&)> end)
        : QObject(&reply), _reply(reply), _file(std::move(file)), _writer(std::make_shared<files::Writer>(_file.path)),
          _end(std::move(end)) {
        reply.setReadBufferSize(MAX_WAITING_BYTES);
    }

    ~BodyWriter() override {
        // A half file goes on the thread that wrote it, in order with what that thread was given since, such as the
        // removal of its folder: removed from here, it could vanish under that removal, which would then fail.
        if (_disk)
            _disk->start([writer = std::move(_writer)] {});
    }

    void takeWhatHasArrived() {
        while (_waiting < MAX_WAITING_BYTES && _reply.bytesAvailable() > 0) {
            QByteArray piece = _reply.read(PIECE_BYTES);
            if (_file.change)
                _file.change(piece, _received);
            _received += piece.size();
            _waiting += piece.size();
            runInBackground(
                this, [writer = _writer, piece] { return writer->append(piece); },
                [this, size = piece.size()](const Status& written) {
                    _waiting -= size;
                    if (_isOver)
                        return;
                    if (!written)
                        return fail(written.error());
                    takeWhatHasArrived();
                    commitOnceAllIsWritten();
                },
                *_file.disk);
        }
    }

    void onFinished() {
        const HttpReply outcome = outcomeOf(_reply, Body::Elsewhere, _received);
        if (outcome.failure)
            return end(outcome);
        _hasArrived = true;
        takeWhatHasArrived();
        commitOnceAllIsWritten();
    }

private:
    void commitOnceAllIsWritten() {
        if (!_hasArrived || _waiting > 0 || _reply.bytesAvailable() > 0 || std::exchange(_isCommitting, true))
            return;
        runInBackground(
            this, [writer = _writer] { return writer->commit(); },
            [this](const Status& committed) {
                if (!committed)
                    return fail(committed.error());
                end({.size = _received});
            },
            *_file.disk);
    }

    void fail(const Error& error) {
        qCWarning(trace).noquote() << "A body cannot be stored -" << error.message;
        end({.failure = HttpReply::Failure::Disk});
    }

    /// Pieces that were on their way to the disk may still report, and are not heard.
    void end(const HttpReply& outcome) {
        if (!std::exchange(_isOver, true))
            _end(outcome);
    }

    QNetworkReply& _reply;
    const BodyFile _file;
    /// The last piece of work that holds it drops it, and so the half file.
    std::shared_ptr<files::Writer> _writer;
    const QPointer<QThreadPool> _disk{_file.disk};
    const std::function<void(const HttpReply&)> _end;
    qint64 _received = 0;
    qint64 _waiting = 0; ///< Taken from the reply, and not yet on the disk.
    bool _hasArrived = false;
    bool _isCommitting = false;
    bool _isOver = false;
};

} // namespace

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(name.toPercentEncoding() + '=' + value.toPercentEncoding());
    return pairs.join('&');
}

void HttpRequest::get(const QUrl& url, Done done, std::chrono::milliseconds silenceLimit) {
    send(url, {}, std::nullopt, std::move(done), silenceLimit);
}

void HttpRequest::get(const QUrl& url, BodyFile file, Done done) {
    Q_ASSERT(file.disk);
    send(url, {}, std::move(file), std::move(done));
}

void HttpRequest::post(const QUrl& url, const QByteArray& form, Done done) {
    send(url, {.form = form, .formPath = {}}, std::nullopt, std::move(done));
}

void HttpRequest::postFile(const QUrl& url, const QString& formPath, Done done) {
    send(url, {.form = std::nullopt, .formPath = formPath}, std::nullopt, std::move(done));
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

void HttpRequest::send(const QUrl& url, const Upload& upload, std::optional<BodyFile> file, Done done,
                       std::chrono::milliseconds silenceLimit) {
    abort();

    // Qt would read "file:" and "qrc:" addresses just as readily.
    if (url.scheme() != "http" && url.scheme() != "https")
        return refuse(std::move(done));

    QNetworkRequest request(url);
    if (upload.form || !upload.formPath.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = nullptr;
    if (upload.form) {
        reply = network().post(request, *upload.form);
    } else if (!upload.formPath.isEmpty()) {
        auto form = std::make_unique<QFile>(upload.formPath);
        if (!form->open(QIODevice::ReadOnly)) {
            qCWarning(trace).noquote() << "A form cannot be sent -" << form->errorString();
            return refuse(std::move(done));
        }
        request.setHeader(QNetworkRequest::ContentLengthHeader, form->size());
        reply = network().post(request, form.get());
        form.release()->setParent(reply);
    } else {
        reply = network().get(request);
    }
    _running = reply;
    endWhenSilent(*reply, silenceLimit);

    // Work on the disk that was under way when the request was aborted, or this destroyed, may still report.
    const auto end = [self = QPointer(this), reply, done = std::move(done)](const HttpReply& outcome) {
        if (!self || self->_running != reply)
            return;
        self->_running = nullptr;
        reply->disconnect(self);
        reply->abort();
        reply->deleteLater();
        done(outcome);
    };
    if (file) {
        auto* writer = new BodyWriter(*reply, std::move(*file), end);
        connect(reply, &QNetworkReply::readyRead, this, [writer] { writer->takeWhatHasArrived(); });
        connect(reply, &QNetworkReply::finished, this, [writer] { writer->onFinished(); });
        return;
    }
    // Qt keeps what has arrived in memory, so a body that is too long is cut off while it comes.
    connect(reply, &QNetworkReply::downloadProgress, this, [end](qint64 received, qint64 total) {
        if (received > MAX_BODY_BYTES || total > MAX_BODY_BYTES) {
            qCDebug(trace) << "A reply is longer than" << MAX_BODY_BYTES << "bytes";
            end({.failure = HttpReply::Failure::Io});
        }
    });
    connect(reply, &QNetworkReply::finished, this, [end, reply] { end(outcomeOf(*reply)); });
}

void HttpRequest::refuse(Done done) {
    auto* refusal = new QTimer(this);
    _running = refusal;
    connect(refusal, &QTimer::timeout, this, [this, done = std::move(done)] {
        abort();
        done({.failure = HttpReply::Failure::Io});
    });
    refusal->start();
}

} // namespace tavelo
