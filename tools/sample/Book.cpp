/*
 * Cuts a book's tree down to one version, then walks its pages in order to number them and gather
 * the chapters and lessons. The current chapter and accent carry over from page to page until a
 * new chapter replaces them.
 */
#include "sample/Book.h"

#include "sample/Support.h"

#include <QVersionNumber>

namespace tavelo::sample {
namespace {

void keepVersion(Node& node, const QVersionNumber& version) {
    std::erase_if(node.children, [&](const Node& child) {
        // With since="1.1" an element is kept from 1.1 on, with before="1.1" only below it, so the
        // pair can swap one element for another.
        return (child.has("since") && version < QVersionNumber::fromString(child["since"])) ||
               (child.has("before") && version >= QVersionNumber::fromString(child["before"]));
    });
    for (Node& child : node.children)
        keepVersion(child, version);
}

} // namespace

Book::Book(Node source, const QString& version) : root(std::move(source)), version(version) {
    keepVersion(root, QVersionNumber::fromString(version));

    QColor accent(root["colour"]);
    for (const Node& page : root.children) {
        if (page.name == "teacher")
            continue;
        // Counted from the pages kept so far, so a skipped teacher element takes no number: the
        // first three pages get -1, 0 and 1.
        const int folio = int(pages.size()) + 1 - COVER_COUNT;
        for (const Node* chapter : page.all("chapter")) {
            if (chapter->has("colour"))
                accent = QColor((*chapter)["colour"]);
            chapters.push_back({(*chapter)["number"], chapter->text, folio, accent});
        }
        for (const Node* lesson : page.all("lesson")) {
            if (chapters.empty())
                throw Error(QString("the lesson \"%1\" comes before any chapter").arg(lesson->text));
            chapters.back().lessons.push_back({(*lesson)["number"], lesson->text, folio, accent});
        }
        // Stored after the chapters are read, so a page that opens a chapter already bears its
        // title and colour.
        pages.push_back({page, folio, chapters.empty() ? QString() : chapters.back().title, accent});
    }
}

} // namespace tavelo::sample
