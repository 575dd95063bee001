// Why a request is not answered as it asked. Thrown wherever that turns out, and sent as the reply.
#pragma once

#include <QString>

namespace tavelo::service {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    InternalError = 500,
};

struct Failure {
    HttpStatus status;
    QString reason;
};

} // namespace tavelo::service
