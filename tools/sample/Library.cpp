/*
 * Turns library.xml into a folder that can be served. The file of each listed book is read once,
 * then built, packaged and published once per version; the banner and the accounts follow. Fonts
 * are loaded first because covers and banners are drawn on a Canvas. The key goes into the
 * packages alone, so covers, banner and accounts are written without it.
 */
#include "sample/Library.h"

#include "sample/LibraryWriter.h"
#include "sample/Package.h"
#include "sample/Typesetter.h"

namespace tavelo::sample {
namespace {

constexpr QSize COVER_SIZE(596, 800);
constexpr QRect BANNER(0, 0, 900, 500);

// The first page serves as the cover, so a book needs at least one page.
QImage coverOf(const Book& book) {
    return typeset(book, book.pages.front())
        .canvas.toImage(PAGE, PAGE_SIZE)
        .scaled(COVER_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage bannerOf(const Node& banner) {
    const QRectF card(40, 330, 820, 136);
    Canvas canvas;
    canvas.picture(banner["art"], BANNER);
    canvas.panel(card, 28, QColor(255, 255, 255, 240));
    canvas.text(banner["title"], card.translated(0, 12),
                {.size = 46, .colour = QColor(banner["colour"]), .weight = QFont::Black, .align = Qt::AlignHCenter});
    canvas.text(banner.text, card.translated(0, 76), {.size = 28, .align = Qt::AlignHCenter});
    return canvas.toImage(BANNER, BANNER.size());
}

void publishBook(const Node& source, const LibraryWriter& library, const QByteArray& key) {
    for (const QString& version : source["versions"].split(' ')) {
        const Book book(source, version);
        // The package is complete before `publish` names its version, so a running service does
        // not list a folder that is still being filled.
        writePackage(book, library.packageFolder(source["id"], version), key, PAGE_SIZE);
        library.publish({.id = source["id"],
                         .title = source["title"],
                         .description = source["description"],
                         .editors = source["editors"],
                         .pages = int(book.pages.size()),
                         .cover = coverOf(book)},
                        version);
    }
}

} // namespace

void writeLibrary(const QString& folder, const QByteArray& key) {
    Canvas::loadFonts();
    const Node contents = Node::read("library.xml");
    const LibraryWriter library(folder);
    for (const Node* book : contents.all("book"))
        publishBook(Node::read((*book)["file"]), library, key);
    // All banners go to the same file, so the last one listed stays.
    for (const Node* banner : contents.all("banner"))
        library.writeBanner(bannerOf(*banner));
    library.writeAccounts(sampleAccounts());
}

} // namespace tavelo::sample
