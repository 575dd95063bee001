#include "platform/system/LocalRecord.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <QJsonDocument>

namespace tavelo {

LocalRecord::LocalRecord(const QString& name) : _path(Runtime::current().folders().config + '/' + name + ".json") {}

QJsonObject LocalRecord::read() const {
    const Result<QByteArray> json = files::read(_path);
    return json ? QJsonDocument::fromJson(*json).object() : QJsonObject();
}

Status LocalRecord::write(const QJsonObject& values) const {
    return files::write(_path, QJsonDocument(values).toJson());
}

} // namespace tavelo
