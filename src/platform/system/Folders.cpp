/*
 * Derives the folders from the executable's place and the desktop's standard locations, creating
 * none; the QCoreApplication must exist first.
 */
#include "platform/system/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tavelo {

Folders Folders::standard() {
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A program in /usr/bin gets /usr/share/ plus the application's name, as `cleanPath` folds the
    // ".." away by text alone.
    return {
        .application = QDir::cleanPath(programs.filePath("../share/" + QCoreApplication::applicationName())),
        .storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        .documents = QDir(documents).exists() ? documents : QDir::homePath(),
    };
}

} // namespace tavelo
