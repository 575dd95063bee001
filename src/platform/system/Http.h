// HTTP and HTTPS requests. Their addresses carry passwords and tokens, so nothing here gives one to a log, and a
// failure comes without a text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

namespace tavelo {

struct HttpReply {
    enum class Failure {
        /// No connection, an error status, a body cut short, too long or compressed, a form's file that cannot be
        /// read, a body's file that cannot be written for any reason but a full device, or an address that is not a web
        /// address.
        Io,
        Security, ///< The other side could not prove who it is, or tried to lead away from an encrypted connection.
        Disk,     ///< The body's file could not be written because the device is full, or the user's quota is.
    };

    QByteArray body{};
    std::optional<Failure> failure{};
    /// The HTTP status, or 0 where no reply came.
    int status = 0;
    qint64 size = 0; ///< Of the body, also of one that went to a file.
};

/// Where a body goes that is written to a file as it arrives, by the door of `files::Writer`.
struct BodyFile {
    QString path;
    /// Does the writing, in its order with the other work that was given to it.
    QThreadPool* disk = nullptr;
    /// Changes each piece on its way; `offset` is where the piece begins in the body.
    std::function<void(QByteArray& piece, qint64 offset)> change{};
    /// A longer body fails as `Io`, and nothing of it is kept.
    qint64 maxBytes = std::numeric_limits<qint64>::max();
};

/// The fields of a query or of a form, in their order.
using FormFields = QList<std::pair<QByteArray, QByteArray>>;

/// Every byte of a value arrives as it is, also "+", "&", "=" and "#".
QByteArray encodeForm(const FormFields& fields);

/// One request at a time. A new one replaces the one that is running; that, like one that is aborted or whose object is
/// destroyed, is never heard of again.
///
/// A request that neither receives nor sends a byte for a while fails as `Io`. So does one whose reply is read into
/// memory and has not ended by its deadline, however steadily it comes; a body that goes to a file, and a form sent
/// from one, may take as long as they keep moving.
class HttpRequest : public QObject {
    Q_OBJECT

public:
    /// How long a request may stay silent. Set at the start from the settings of the build.
    static inline std::chrono::milliseconds SILENCE_LIMIT = std::chrono::seconds(30);
    /// How long a request whose reply is read into memory may take in all. Set at the start from the settings of the
    /// build.
    static inline std::chrono::milliseconds DEADLINE = std::chrono::minutes(1);

    /// Called once, and never before `get` or `post` has returned. It may start the next request or destroy this
    /// object.
    using Done = std::function<void(const HttpReply&)>;

    /// A body that is read into memory and is longer fails as `Io`: nothing that is read so is any larger. One that
    /// says in advance that it is longer fails before any of it is read, and no more than a little of it waits beyond
    /// what has been taken.
    static constexpr qint64 MAX_BODY_BYTES = 8 << 20;
    /// No more is read of a reply whose body nobody wants, and one that goes on beyond that is no failure.
    static constexpr qint64 UNREAD_BODY_BYTES = 64 << 10;

    using QObject::QObject;
    ~HttpRequest() override { abort(); }

    void get(const QUrl& url, Done done, std::chrono::milliseconds silenceLimit = SILENCE_LIMIT);
    /// The body goes to `file` piece by piece, and the reply's is empty. The file is there once `done` hears success.
    void get(const QUrl& url, BodyFile file, Done done);
    /// `form` comes from `encodeForm`.
    void post(const QUrl& url, const QByteArray& form, Done done);
    /// The same with a form that the file at `formPath` holds, read piece by piece as it is sent. Only the status of
    /// the reply counts: its body is read no further than `UNREAD_BODY_BYTES`.
    void postFile(const QUrl& url, const QString& formPath, Done done);
    void abort();

private:
    /// What is sent: nothing, a form, or the file that holds one.
    struct Upload {
        std::optional<QByteArray> form;
        QString formPath;
    };

    void send(const QUrl& url, const Upload& upload, std::optional<BodyFile> file, Done done,
              std::chrono::milliseconds silenceLimit = SILENCE_LIMIT);
    void refuse(Done done);

    /// The reply, or what stands in for it while a refusal is on its way.
    QPointer<QObject> _running;
};

} // namespace tavelo
