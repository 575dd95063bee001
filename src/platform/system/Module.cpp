#include "platform/system/Module.h"

#include "platform/system/Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>

namespace tavelo {

QString Module::folder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/tavelo");
}

QFunctionPointer Module::resolve(const QString& name, const char* symbol) {
    // A module stays loaded to the end: what it made may still be alive, and unloading it would pull its code away.
    static QHash<QString, QLibrary*> loaded;
    QLibrary*& library = loaded[name];
    if (library == nullptr) {
        library = new QLibrary(folder() + "/lib" + name, qApp); // NOLINT: lives as long as the application
        if (!library->load()) {
            qCWarning(trace).noquote() << "Cannot load the module" << name << '-' << library->errorString();
            return nullptr;
        }
    }
    if (!library->isLoaded())
        return nullptr;
    const QFunctionPointer function = library->resolve(symbol);
    if (function == nullptr)
        qCWarning(trace).noquote() << "The module" << name << "has no" << symbol << '-' << library->errorString();
    return function;
}

} // namespace tavelo
