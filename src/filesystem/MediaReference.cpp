#include "filesystem/MediaReference.h"

#include "filesystem/FileBrowser.h"
#include "platform/system/Files.h"
#include "platform/system/Runtime.h"
#include "utils/Global.h"

namespace tavelo {

std::optional<QString> resolveMediaReference(const QString& reference) {
    if (reference.startsWith('|'))
        return FileBrowser::getDataFile(reference.mid(1));
    return resolveBookReference(reference);
}

std::optional<QString> resolveBookReference(const QString& reference) {
    if (reference.isEmpty() || reference.startsWith('|'))
        return std::nullopt;
    // The rest is appended to the folder's name without a separator, so one that does not begin with one would name
    // a file beside the book's folder.
    const QString rest = reference.mid(1);
    if (!files::isPlainName(Global::BOOK_ID) || !rest.startsWith('/'))
        return std::nullopt;
    const QString bookFolder = Runtime::current().folders().storage + "/books/" + Global::BOOK_ID;
    return files::resolveInside(bookFolder, rest.mid(1));
}

} // namespace tavelo
