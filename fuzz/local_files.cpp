// The files that the reader keeps for itself but that anybody with the disk can change: the options, and a user's
// profile and list of books on the shelf. The first byte picks the file; the rest is its content, unscrambled.
#include "FuzzSupport.h"

#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "filesystem/OptionsSerializer.h"
#include "filesystem/ShelfFiles.h"

#include <QDir>
#include <QFile>

using namespace tavelo;

namespace {

const QString USER = "pupil";

// Makes the parent folders first, as opening a file does not. The file closes on return, so the
// bytes are written out before a reader opens it.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    fuzz::require(file.open(QIODevice::WriteOnly), "the sandbox can be written");
    file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is nothing to pick by, and size - 1 would wrap round to a huge
    // length.
    if (size == 0)
        return 0;
    const Folders& folders = fuzz::environment();
    fuzz::empty(folders.config);
    fuzz::empty(folders.storage);
    const QByteArray content = fuzz::bytesOf(data + 1, size - 1);
    const QString shelf = folders.storage + '/' + FileBrowser::userFolderName(USER);

    // A first byte of 7 gives 7 % 3 = 1, the profile; 0 picks the options and 2 the list of books.
    switch (data[0] % 3) {
    case 0: {
        put(folders.config + "/TAVELO_OPTIONS.json", content);
        const Options options = OptionsSerializer::getOptions();
        // Whatever the content, even when it is no JSON at all, the options must come out with one
        // of the known values.
        fuzz::require(options.theme == "orange" || options.theme == "green", "the theme is one that exists");
        fuzz::require(options.language == "al" || options.language == "en", "the language is one that exists");
        break;
    }
    case 1:
        // Encoded first, so that the input's own bytes are what the XML reader meets after
        // decoding.
        put(shelf + "/user.xml", Encrypt::encodeByteArray(content));
        // A profile that cannot be read is a fair outcome; only one that was read must survive
        // being written and read again.
        if (const std::optional<UserProfile> profile = UserProfile::read(USER)) {
            fuzz::require(bool(profile->write(USER)), "a profile that was read can be written");
            const std::optional<UserProfile> again = UserProfile::read(USER);
            fuzz::require(again && again->userType == profile->userType && again->userName == profile->userName,
                          "a profile reads back as it was written");
        }
        break;
    default: {
        put(shelf + "/books.xml", Encrypt::encodeByteArray(content));
        BooksFile books(USER);
        fuzz::require(bool(books.write()), "a list of books that was read can be written");
        const BooksFile again(USER);
        // Comes before the loop, which uses the indices of the first list on the second; a shorter
        // second list aborts here.
        fuzz::require(again.entries().size() == books.entries().size(), "the list of books reads back whole");
        for (qsizetype i = 0; i < books.entries().size(); ++i) {
            const auto& [id, downloaded, title] = books.entries()[i];
            fuzz::require(again.entries()[i].id == id && again.entries()[i].downloaded == downloaded &&
                              again.entries()[i].title == title,
                          "each book reads back as it was written");
        }
        break;
    }
    }
    return 0;
}
