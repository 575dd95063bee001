#include "platform/system/LocalRecord.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace tavelo {

LocalRecord::LocalRecord(const QString& name) : _path(Runtime::current().folders().config + '/' + name + ".json") {}

QJsonObject LocalRecord::read() const {
    const Result<QByteArray> json = files::read(_path);
    return json ? QJsonDocument::fromJson(*json).object() : QJsonObject();
}

Status LocalRecord::write(const QJsonObject& values) const {
    // What reads as no record may still be the user's, so it is kept, as a damaged data file is.
    if (QFileInfo::exists(_path)) {
        const Result<QByteArray> json = files::read(_path);
        if (!json || !QJsonDocument::fromJson(*json).isObject()) {
            if (Status moved = files::keepAside(_path); !moved)
                return moved;
        }
    }
    return files::write(_path, QJsonDocument(values).toJson());
}

} // namespace tavelo
