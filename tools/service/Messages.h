// A request and its reply as plain values, so that what answers them knows nothing of sockets.
#pragma once

#include "service/Failure.h"
#include "service/Form.h"

#include <QJsonDocument>

#include <variant>

namespace tavelo::service {

enum class Method { Get, Post, Other };

struct Request {
    Method method;
    /// Scheme, host and port as the client wrote them, so that the addresses in a reply lead through the same proxy.
    QString origin;
    /// Decoded.
    QString path;
    Form query;
    Form body;
};

struct Reply {
    struct File {
        QString path;
    };

    static Reply json(const QJsonDocument& document, HttpStatus status = HttpStatus::Ok) {
        return {"application/json", document.toJson(QJsonDocument::Compact), status};
    }

    QByteArray mimeType;
    std::variant<QByteArray, File> body;
    HttpStatus status = HttpStatus::Ok;
};

} // namespace tavelo::service
