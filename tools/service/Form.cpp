/*
 * Splits the encoded text into fields once and decodes a value only when it is asked for. The
 * stored views point into _encoded, which must therefore stay unchanged.
 */
#include "service/Form.h"

namespace tavelo::service {
namespace {

QByteArray decode(QByteArrayView encoded) {
    QByteArray bytes = encoded.toByteArray();
    // Done before the percent decoding, so that an encoded plus survives: "a+b%2Bc" gives "a b+c".
    bytes.replace('+', ' ');
    return QByteArray::fromPercentEncoding(bytes);
}

/// What stands before the first separator, and what after it.
std::pair<QByteArrayView, QByteArrayView> cut(QByteArrayView text, char separator) {
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, {}};
    return {text.first(at), text.sliced(at + 1)};
}

} // namespace

Form::Form(QByteArray encoded) : _encoded(std::move(encoded)) {
    for (QByteArrayView rest = _encoded; !rest.isEmpty();) {
        const auto [field, others] = cut(rest, '&');
        const auto [name, value] = cut(field, '=');
        _fields.insert(QString::fromUtf8(decode(name)), value);
        rest = others;
    }
}

QByteArray Form::bytes(const QString& name) const {
    return decode(_fields.value(name));
}

} // namespace tavelo::service
