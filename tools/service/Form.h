// The fields of a query or of a form-encoded body. Unlike QUrlQuery it reads "+" as a space, and it leaves a field of
// many megabytes where it is until it is asked for.
#pragma once

#include <QHash>
#include <QString>

namespace tavelo::service {

class Form {
public:
    explicit Form(QByteArray encoded);

    bool has(const QString& name) const { return _fields.contains(name); }
    /// Empty for a missing field.
    QByteArray bytes(const QString& name) const;
    QString text(const QString& name) const { return QString::fromUtf8(bytes(name)); }

private:
    QByteArray _encoded;
    QHash<QString, QByteArrayView> _fields;
};

} // namespace tavelo::service
