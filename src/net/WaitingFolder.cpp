#include "net/WaitingFolder.h"

#include "platform/system/Files.h"

#include <QDir>

namespace tavelo {
namespace {

/// No plain name can hold the two dots, so no book's or user's folder ends so.
constexpr QLatin1String SUFFIX{"..new"};

} // namespace

WaitingFolder::WaitingFolder(const QString& destination) : _destination(destination), _path(destination + SUFFIX) {}

Status WaitingFolder::moveIn(const QString& last) const {
    return files::moveAll(_path, _destination, last);
}

void WaitingFolder::recover(const QString& parent, const QString& last) {
    files::finishMoves(parent, last);
    const QDir folder(parent);
    for (const QString& name : folder.entryList({QString("*") + SUFFIX}, QDir::Dirs | QDir::Hidden))
        QDir(folder.filePath(name)).removeRecursively();
}

} // namespace tavelo
