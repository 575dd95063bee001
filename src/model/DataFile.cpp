#include "model/DataFile.h"

#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QDir>
#include <QJsonDocument>

namespace tavelo {
namespace {

Status moveAside(const QString& path) {
    QString copy;
    for (int number = 1; copy.isEmpty() || QFileInfo::exists(copy); ++number)
        copy = path + ".damaged-" + QString::number(number);
    if (!QDir().rename(path, copy))
        return Error{path + ": the file is damaged and cannot be moved aside"};
    qCWarning(trace).noquote() << "A damaged data file is now" << copy;
    return {};
}

} // namespace

QJsonArray DataFile::read() {
    const Result<QByteArray> bytes = files::read(_path);
    const QJsonDocument json = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
    _isDamaged = !json.isArray() && QFileInfo::exists(_path);
    if (json.isArray())
        return json.array();

    // The book can be read all the same, and the next save reports it if the trouble lasts.
    traceFailure("Cannot create a data file", write({}));
    return {};
}

Status DataFile::write(const QJsonArray& list) {
    if (_isDamaged && QFileInfo::exists(_path)) {
        if (Status moved = moveAside(_path); !moved)
            return moved;
    }
    _isDamaged = false;
    return files::write(_path, QJsonDocument(list).toJson(QJsonDocument::Compact));
}

} // namespace tavelo
