// A reply of the service as the client reads it: the sign-in, the list of books, a package's list of files and an
// explanation's. A file's path, whatever the list says, must land inside the folder it is joined to, and never on a
// file that the reader writes itself.
#include "FuzzSupport.h"

#include "filesystem/BookPackage.h"
#include "net/Book.h"
#include "net/FileList.h"
#include "net/TaveloConnection.h"
#include "platform/system/Files.h"
#include "utils/BuildSettings.h"

#include <QJsonArray>

#include <algorithm>

using namespace tavelo;

namespace {

void requireInside(const Result<FileList>& files) {
    if (!files)
        return;
    const QString folder = fuzz::environment().storage + "/books";
    for (const RemoteFile& file : *files) {
        fuzz::require(!file.path.split('/').contains("..") && !BookPackage::isOwnFile(file.path),
                      "a listed file lands where its path says, and is none of the reader's own");
        if (const std::optional<QString> path = files::resolveInside(folder, file.path))
            fuzz::require(path->startsWith(folder + '/') && !path->contains("/../"), "a listed file stays inside");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::environment();
    const QByteArray body = fuzz::bytesOf(data, size);
    const QJsonValue reply = TaveloConnection::parseReply(body);

    (void)textOf(reply["token"]);
    const int maxText = BuildSettings::configured().maxServiceText;
    for (const QJsonValue entry : reply.toArray()) {
        const Book book = Book::fromJson(entry.toObject(), maxText);
        fuzz::require(
            std::ranges::all_of(QStringList{book.title, book.description, book.editors, book.pages, book.total_size},
                                [&](const QString& text) { return text.size() <= maxText + 3; }),
            "every text of a listed book that is shown is cut");
    }
    requireInside(readPackageList(body, "101", [](const QString&) { return true; }));
    requireInside(readPackageList(body, "101", [](const QString& version) { return version > "1.0.0"; }));
    requireInside(readExplanationList(reply.toObject()));
    return 0;
}
