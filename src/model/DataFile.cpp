#include "model/DataFile.h"

#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace tavelo {

QJsonArray DataFile::read() {
    _unwritten.reset();
    const Result<QByteArray> bytes = files::read(_path);
    const QJsonDocument json = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
    _isDamaged = !json.isArray() && QFileInfo::exists(_path);
    if (json.isArray())
        return json.array();

    // The book can be read all the same, and the next save reports it if the trouble lasts.
    traceFailure("Cannot create a data file", write({}));
    return {};
}

void DataFile::keepAsideBeforeNextWrite() {
    qCWarning(trace).noquote() << _path << "holds entries that cannot be read, and is kept aside at the next save";
    _isDamaged = true;
}

Status DataFile::write(const QJsonArray& list) {
    _unwritten = list;
    if (_isDamaged && QFileInfo::exists(_path)) {
        if (Status moved = files::keepAside(_path); !moved)
            return moved;
    }
    _isDamaged = false;
    Status written = files::write(_path, QJsonDocument(list).toJson(QJsonDocument::Compact));
    if (written)
        _unwritten.reset();
    return written;
}

Status DataFile::writeAgain() {
    if (!_unwritten)
        return {};
    const QJsonArray list = *_unwritten;
    return write(list);
}

} // namespace tavelo
