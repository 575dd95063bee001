#include "sample/Library.h"

#include "sample/Package.h"
#include "sample/Support.h"
#include "sample/Typesetter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavelo::sample {
namespace {

constexpr QSize COVER_SIZE(596, 800);
constexpr QRect BANNER(0, 0, 900, 500);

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

QJsonObject writeBook(const Node& source, const QString& booksFolder, const QByteArray& key) {
    const QString folder = booksFolder + '/' + source["id"];
    const QStringList versions = source["versions"].split(' ');
    for (const QString& version : versions)
        writePackage(Book(source, version), folder + '/' + version, key, PAGE_SIZE);

    const Book latest(source, versions.last());
    writeFile(folder + "/cover.jpg", encodeImage(coverOf(latest)));
    return {{"id", source["id"]},
            {"title", source["title"]},
            {"description", source["description"]},
            {"editors", source["editors"]},
            {"pages", int(latest.pages.size())},
            {"versions", QJsonArray::fromStringList(versions)}};
}

} // namespace

void writeLibrary(const QString& folder, const QByteArray& key) {
    Canvas::loadFonts();
    const Node library = Node::read("library.xml");
    QJsonArray catalogue;
    for (const Node* book : library.all("book"))
        catalogue << writeBook(Node::read((*book)["file"]), folder + "/books", key);
    for (const Node* banner : library.all("banner"))
        writeFile(folder + "/banner.jpg", encodeImage(bannerOf(*banner)));
    writeFile(folder + "/library.json", QJsonDocument(catalogue).toJson());
}

} // namespace tavelo::sample
