/*
 * Builds one application and runtime on the first call and hands out the runtime's folders, which
 * lie under a temporary root. A target calls environment() first, may clear folders with empty()
 * before it fills them, and states its promises through require(), which ends the process when one
 * is broken.
 */
#include "FuzzSupport.h"

#include "filesystem/Encrypt.h"
#include "platform/system/Desktop.h"
#include "platform/system/Runtime.h"
#include "utils/BuildSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tavelo::fuzz {

const Folders& environment() {
    static const Folders* folders = [] {
        // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        // Text documents and images need the graphical application, though nothing is shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

        // Declared before the runtime, so that it is destroyed, and its folder removed, only after
        // the runtime is gone.
        static QTemporaryDir root;
        require(root.isValid(), "a temporary folder can be made");
        static Desktop desktop;
        static Runtime runtime(
            {
                .application = root.filePath("application"),
                .storage = root.filePath("storage"),
                .config = root.filePath("config"),
                .documents = root.filePath("documents"),
            },
            desktop);
        for (const QString& folder : {runtime.folders().storage, runtime.folders().config})
            QDir().mkpath(folder);
        Encrypt::ENCRYPTION_KEY = BuildSettings::configured().encryptionKey;
        return &runtime.folders();
    }();
    return *folders;
}

void require(bool condition, const char* promise) {
    if (condition)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

void empty(const QString& folder) {
    QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // isDir() follows links, so a link to a folder is removed as an entry, and what it points
        // to stays untouched.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            dir.remove(entry.fileName());
    }
}

} // namespace tavelo::fuzz
