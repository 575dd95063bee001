// The user's three data files of a book, which other users send through the service. The first byte picks the file;
// the rest is its content. Whatever the reader keeps of a file, it must write so that it reads back the same.
#include "FuzzSupport.h"

#include "filesystem/FileBrowser.h"
#include "model/DataFile.h"
#include "model/UserDataFormat.h"

#include <QDir>
#include <QFile>

using namespace tavelo;

namespace {

/// The entries of "annotations.dat" of a book: few, so that entries outside it come up too.
constexpr int PAGE_COUNT = 10;

template <class Read>
void roundTrip(const QString& path, Read read) {
    DataFile file(path);
    const auto records = read(file.read()).records;
    const QJsonArray written = userdata::toJson(records);
    fuzz::require(bool(file.write(written)), "a data file can be written back");
    const auto readAgain = read(DataFile(path).read());
    fuzz::require(userdata::toJson(readAgain.records) == written, "what was written reads back the same");
    fuzz::require(!readAgain.lost, "what was written reads back whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString folder = fuzz::environment().storage + "/data";
    fuzz::empty(folder);
    QDir().mkpath(folder);
    const QLatin1String names[] = {FileBrowser::DRAWINGS_FILE, FileBrowser::BOOKMARKS_FILE,
                                   FileBrowser::ANNOTATIONS_FILE};
    const int kind = data[0] % 3;
    const QString path = folder + '/' + names[kind];
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly), "the sandbox can be written");
        file.write(fuzz::bytesOf(data + 1, size - 1));
    }
    if (kind == 0)
        roundTrip(path, userdata::readDrawings);
    else if (kind == 1)
        roundTrip(path, userdata::readBookmarks);
    else
        roundTrip(path, [](const QJsonArray& list) { return userdata::readAnnotations(list, PAGE_COUNT); });
    return 0;
}
