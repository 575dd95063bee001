// HTTP and HTTPS requests. Their addresses carry passwords and tokens, so nothing here gives one to a log, and a
// failure comes without a text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace tavelo {

struct HttpReply {
    enum class Failure {
        Io,       ///< No connection, an error status, a body cut short, or an address that is not a web address.
        Security, ///< The other side could not prove who it is, or tried to lead away from an encrypted connection.
    };

    QByteArray body{};
    std::optional<Failure> failure{};
    /// The HTTP status, or 0 where no reply came.
    int status = 0;
};

/// The fields of a query or of a form, in their order.
using FormFields = QList<std::pair<QByteArray, QByteArray>>;

/// Every byte of a value arrives as it is, also "+", "&", "=" and "#".
QByteArray encodeForm(const FormFields& fields);

/// One request at a time. A new one replaces the one that is running; that, like one that is aborted or whose object is
/// destroyed, is never heard of again.
///
/// A request that neither receives nor sends a byte for a while fails as `Io`; one that keeps moving is never cut.
class HttpRequest : public QObject {
    Q_OBJECT

public:
    /// How long a request may stay silent. Set at the start from the settings of the build.
    static inline std::chrono::milliseconds SILENCE_LIMIT = std::chrono::seconds(30);

    /// Called once, and never before `get` or `post` has returned. It may start the next request or destroy this
    /// object.
    using Done = std::function<void(const HttpReply&)>;

    using QObject::QObject;
    ~HttpRequest() override { abort(); }

    void get(const QUrl& url, Done done, std::chrono::milliseconds silenceLimit = SILENCE_LIMIT);
    /// `form` comes from `encodeForm`.
    void post(const QUrl& url, const QByteArray& form, Done done);
    void abort();

private:
    void send(const QUrl& url, const std::optional<QByteArray>& form, Done done,
              std::chrono::milliseconds silenceLimit);

    /// The reply, or what stands in for it while a refusal is on its way.
    QPointer<QObject> _running;
};

} // namespace tavelo
