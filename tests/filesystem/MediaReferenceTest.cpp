/*
 * Checks which file a media reference of book 7 leads to, by running one table of references and
 * expected paths through two resolvers. A reference that starts with a bar is looked up among the
 * user's files, and the others in the book's own folder. An empty expected path stands for a
 * refusal.
 */
#include "filesystem/MediaReference.h"
#include "filesystem/FileBrowser.h"
#include "support/ModelTest.h"

#include <QDir>

namespace tavelo::test {
namespace {

struct MediaReference : ModelTest {
    MediaReference() { EXPECT_TRUE(open()); }
};

TEST_F(MediaReference, LeadsIntoTheBookOrTheUsersFilesAndNowhereElse) {
    const QString book = inStorage("books/7/");
    const QString userFiles = FileBrowser::getDataFileDirectory() + "files/";
    const std::pair<QString, QString> cases[] = {
        {"./files/photo/nature-1.jpg", book + "files/photo/nature-1.jpg"},
        {"x/files/media/a.mp3", book + "files/media/a.mp3"},
        {"|photo.jpg", userFiles + "photo.jpg"},
        {"|album/photo.jpg", userFiles + "album/photo.jpg"},
        {"", ""},
        {"|", ""},
        {".", ""},
        {"./", ""},
        // Appended without a separator, this would name a file of "books/7files".
        {"/files/a.jpg", ""},
        {".//etc/passwd", ""},
        {"./../8/files/photo/a.jpg", ""},
        {"./files/../../8/book.xml", ""},
        {"|../annotations.dat", ""},
        {"|/etc/passwd", ""},
        {"|../../../../books/7/book.xml", ""},
    };
    // A refusal becomes "" through value_or, and cleanPath leaves "" as it is, so refusals and
    // hits share one comparison.
    for (const auto& [reference, file] : cases) {
        EXPECT_EQ(resolveMediaReference(reference).value_or(""), QDir::cleanPath(file)) << qPrintable(reference);
        // What only the book may bring never comes from the user's files.
        EXPECT_EQ(resolveBookReference(reference).value_or(""), reference.startsWith('|') ? "" : QDir::cleanPath(file))
            << qPrintable(reference);
    }
}

} // namespace
} // namespace tavelo::test
