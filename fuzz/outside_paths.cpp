// Names and relative paths from outside joined to a folder: by the one function that does it, through a mark's media
// reference and as a user's folder name. A link inside the folder leads out of it, and must not be followed.
#include "FuzzSupport.h"

#include "filesystem/FileBrowser.h"
#include "filesystem/MediaReference.h"
#include "platform/system/Files.h"
#include "utils/Global.h"

#include <QDir>
#include <QFile>

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folders& folders = fuzz::environment();
    const QString root = folders.storage + "/books";
    static const bool prepared = [&] {
        QDir().mkpath(root + "/1/files");
        return QFile::link(QDir::rootPath(), root + "/1/files/out") && QFile::link("..", root + "/up");
    }();
    fuzz::require(prepared, "the links can be made");

    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const auto inside = [](const QString& path, const QString& folder) {
        if (!path.startsWith(folder + '/'))
            return false;
        for (QFileInfo step(path); step.filePath().size() > folder.size(); step.setFile(step.path())) {
            if (step.isSymLink() || step.fileName() == "..")
                return false;
        }
        return true;
    };

    if (const std::optional<QString> path = files::resolveInside(root, text))
        fuzz::require(inside(*path, root), "a joined path stays inside its folder");
    if (files::isPlainName(text)) {
        fuzz::require(files::resolveInside(root, text) == root + '/' + text || QFileInfo(root + '/' + text).isSymLink(),
                      "a plain name joins as it is, unless it is a link");
    }
    const QString user = FileBrowser::userFolderName(text);
    fuzz::require(!user.contains('/') && user != "." && user != ".." && !user.isEmpty(),
                  "a user's folder is one folder");

    Global::BOOK_ID = "1";
    if (const std::optional<QString> path = resolveMediaReference(text))
        fuzz::require(inside(*path, root + "/1") || inside(*path, folders.storage), "a media reference stays inside");
    return 0;
}
