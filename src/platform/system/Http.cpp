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

/// What becomes of the body. One that nobody reads is judged by its status alone.
enum class Body { Kept, Unread };

/// The reader asks for no compression, so Qt leaves a compressed body as it came, which is not the file that was meant.
/// Had Qt undone it, nothing would tell whether all of it came: the length that the head states is that of the
/// compressed bytes, which Qt does not count.
bool isCompressed(const QNetworkReply& reply) {
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return !coding.isEmpty() && coding != "identity";
}

/// `alreadyRead` is the part of the body that was taken from `reply` before its end. The body is not read here.
HttpReply outcomeOf(QNetworkReply& reply, qint64 alreadyRead, Body body = Body::Kept) {
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 size = alreadyRead + reply.bytesAvailable();
    // Qt 6.4 can miss that the connection has dropped in the middle of a body, if the reply began very promptly.
    const bool isWhole =
        body == Body::Unread ||
        (!isCompressed(reply) && size >= reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
    if (error == QNetworkReply::NoError && status / 100 == 2 && isWhole)
        return {.status = status, .size = size};

    qCDebug(trace) << "A request has failed:" << error << "with the status" << status
                   << (isCompressed(reply) ? "and a compressed body" : "");
    const bool isInsecure =
        error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
    return {.failure = isInsecure ? HttpReply::Failure::Security : HttpReply::Failure::Io, .status = status};
}

/// What the head says of the body's length, where it says anything.
std::optional<qint64> declaredLength(const QNetworkReply& reply) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? std::optional(length.toLongLong()) : std::nullopt;
}

HttpReply tooLong(qint64 maxBytes) {
    qCDebug(trace) << "A reply is longer than" << maxBytes << "bytes";
    return {.failure = HttpReply::Failure::Io};
}

HttpReply compressed() {
    qCDebug(trace) << "A reply is compressed, though the request asked for no compression";
    return {.failure = HttpReply::Failure::Io};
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

/// However steadily the bytes come, a reply that is read into memory is one that somebody waits for.
void endAtDeadline(QNetworkReply& reply, std::chrono::milliseconds limit) {
    auto* deadline = new QTimer(&reply);
    deadline->setSingleShot(true);
    QObject::connect(&reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    QObject::connect(deadline, &QTimer::timeout, &reply, [&reply, limit] {
        qCDebug(trace) << "A request has not ended within" << limit.count() << "ms";
        reply.abort();
    });
    deadline->start(limit);
}

/// Takes a body into memory as it arrives. Qt's network thread stops reading from the connection once its buffer is
/// full, so all that waits beside the body is that buffer, and a body that is too long is refused while it comes.
class BodyReader : public QObject {
public:
    static constexpr qint64 MAX_WAITING_BYTES = 256 << 10;

    /// `end` hears the outcome once; it may destroy the reply, and this with it.
    BodyReader(QNetworkReply& reply, Body body, std::function<void(const HttpReply&)> end)
        : QObject(&reply), _reply(reply), _isKept(body == Body::Kept), _end(std::move(end)) {
        reply.setReadBufferSize(MAX_WAITING_BYTES);
    }

    void onHead() {
        if (!_isKept)
            return;
        if (isCompressed(_reply))
            return _end(compressed());
        const std::optional<qint64> declared = declaredLength(_reply);
        if (declared.value_or(0) > HttpRequest::MAX_BODY_BYTES)
            return _end(tooLong(HttpRequest::MAX_BODY_BYTES));
        // Room for all of it from the start: a body that outgrew its room would be copied, and held twice meanwhile.
        // Only what is written into the room takes memory.
        _body.reserve(declared.value_or(HttpRequest::MAX_BODY_BYTES));
    }

    /// Gives false where the request has ended: the body has turned out too long, or all of it that is read is here.
    bool takeWhatHasArrived() {
        // Once it has been aborted there is nothing to take.
        if (!_reply.isOpen())
            return true;
        if (!_isKept) {
            _body += _reply.read(HttpRequest::UNREAD_BODY_BYTES - _body.size());
            if (_body.size() < HttpRequest::UNREAD_BODY_BYTES)
                return true;
            // The rest says nothing that anybody reads, however long it goes on.
            _end(outcomeOf(_reply, _body.size(), Body::Unread));
            return false;
        }
        const qint64 available = _reply.bytesAvailable();
        if (available > HttpRequest::MAX_BODY_BYTES - _body.size()) {
            _end(tooLong(HttpRequest::MAX_BODY_BYTES));
            return false;
        }
        const qsizetype at = _body.size();
        _body.resize(at + available);
        _body.resize(at + std::max<qint64>(0, _reply.read(_body.data() + at, available)));
        return true;
    }

    void onFinished() {
        if (!takeWhatHasArrived())
            return;
        HttpReply outcome = outcomeOf(_reply, _body.size(), _isKept ? Body::Kept : Body::Unread);
        if (!outcome.failure) {
            _body.squeeze();
            outcome.body = std::move(_body);
        }
        _end(outcome);
    }

private:
    QNetworkReply& _reply;
    const bool _isKept;
    const std::function<void(const HttpReply&)> _end;
    QByteArray _body;
};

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

    void onHead() {
        if (isCompressed(_reply))
            end(compressed());
        else if (declaredLength(_reply).value_or(0) > _file.maxBytes)
            end(tooLong(_file.maxBytes));
    }

    void takeWhatHasArrived() {
        while (!_isOver && _waiting < MAX_WAITING_BYTES && _reply.bytesAvailable() > 0) {
            QByteArray piece = _reply.read(PIECE_BYTES);
            if (piece.size() > _file.maxBytes - _received)
                return end(tooLong(_file.maxBytes));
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
        const HttpReply outcome = outcomeOf(_reply, _received);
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
        // A name or a path that the disk cannot take says nothing of the disk: it comes from the other side.
        end({.failure = error.isDeviceFull ? HttpReply::Failure::Disk : HttpReply::Failure::Io});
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
    // So that the length that the head states is that of the very bytes that are stored.
    request.setRawHeader("Accept-Encoding", "identity");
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
    // A form that is sent from a file is as large as a body that goes to one.
    const bool isHeldInMemory = !file && upload.formPath.isEmpty();
    if (isHeldInMemory)
        endAtDeadline(*reply, DEADLINE);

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
        connect(reply, &QNetworkReply::metaDataChanged, this, [writer] { writer->onHead(); });
        connect(reply, &QNetworkReply::readyRead, this, [writer] { writer->takeWhatHasArrived(); });
        connect(reply, &QNetworkReply::finished, this, [writer] { writer->onFinished(); });
        return;
    }
    // What the service says to a form that was sent from a file is not wanted, only that it has taken the form.
    auto* reader = new BodyReader(*reply, upload.formPath.isEmpty() ? Body::Kept : Body::Unread, end);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reader] { reader->onHead(); });
    connect(reply, &QNetworkReply::readyRead, this, [reader] { reader->takeWhatHasArrived(); });
    connect(reply, &QNetworkReply::finished, this, [reader] { reader->onFinished(); });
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
