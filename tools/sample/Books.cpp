/*
 * Builds two kinds of book as node trees and hands them to writePackage() by way of Book, which
 * picks the version. The tiny book is read from a file and only given its id. The long one is
 * generated page by page from a single Prose, so its text runs on from one page to the next.
 */
#include "sample/Books.h"

#include "sample/Package.h"
#include "sample/Support.h"
#include "sample/Typesetter.h"

#include <QRegularExpression>

namespace tavelo::sample {
namespace {

/// The textbook's paragraphs as an endless stream of words.
class Prose {
public:
    Prose() { collect(Node::read("science.xml")); }

    QString take(int count) {
        QStringList words;
        // The position outlives the call and wraps round at the end of the list, so a request may
        // be longer than the source text.
        while (words.size() < count)
            words << _words[_next++ % _words.size()];
        return words.join(' ');
    }

private:
    void collect(const Node& node) {
        // Only words inside which no line can break, or one would count as two.
        static const QRegularExpression unbreakable(R"(^[\p{L}\d]+[.,:?!]?$)");
        // Emphasis marks go first, or the pattern would reject the words they touch. "sea."
        // passes, a hyphenated word does not.
        if (node.name == "p" || node.name == "lead")
            _words += QString(node.text).remove('*').remove('~').split(' ').filter(unbreakable);
        for (const Node& child : node.children)
            collect(child);
    }

    QStringList _words;
    qsizetype _next = 0;
};

Node longPage(Prose& prose, int folio, int wordCount) {
    constexpr int CHAPTER_PAGES = 20;
    constexpr int LESSON_PAGES = 4;
    constexpr int PARAGRAPH_WORDS = 75;
    constexpr qreal WORDS_AT_FULL_SIZE = 240;
    // The room that text takes grows with the square of its size, hence the root: 960 words give a
    // factor of 0.5, and 37 becomes 18 after truncation.
    const qreal size = TextStyle().size * std::sqrt(std::min(1.0, WORDS_AT_FULL_SIZE / wordCount));
    Node page{"page", {{"size", QString::number(int(size))}}};

    // Takes from the page's remaining count and never more than is left, which keeps the page's
    // total exact however headings and paragraphs share it.
    const auto words = [&](int wanted) {
        const int count = std::min(wanted, wordCount);
        wordCount -= count;
        return prose.take(count);
    };
    // Numbers run from 1 to 99 and start again: folio 21 gives 2, folio 1981 gives 1.
    if (folio > 0 && folio % CHAPTER_PAGES == 1)
        page.children.push_back({"chapter", {{"number", QString::number(folio / CHAPTER_PAGES % 99 + 1)}}, words(2)});
    if (folio > 0 && folio % LESSON_PAGES == 1)
        page.children.push_back({"lesson", {}, words(3)});
    // The titles count towards the page's words. The body of an information mark does not, so it
    // is taken from the prose directly.
    if (folio > 0 && folio % 2 == 1)
        page.children.push_back({"link", {{"title", words(4)}, {"url", QString("https://example.org/%1").arg(folio)}}});
    else if (folio > 0)
        page.children.push_back({"information", {{"title", words(4)}}, {}, {{"p", {}, prose.take(30)}}});
    // A page with 231 words left gets paragraphs of 77, 75, 75 and 4. The lower bound stops the
    // thirds from shrinking into ever smaller pieces.
    while (wordCount > 0)
        page.children.push_back({"p", {}, words(std::max(PARAGRAPH_WORDS, wordCount / 3))});
    return page;
}

} // namespace

void writeTinyBook(const QString& folder, const QString& id, const QByteArray& key, const QString& version) {
    Node source = Node::read("tiny.xml");
    source.attributes["id"] = id;
    writePackage(Book(std::move(source), version), folder, key, PAGE_SIZE / 2);
}

void writeLongBook(const QString& folder, const QString& id, const QByteArray& key, int pageCount, int wordsPerPage,
                   PageImages images, const QString& version) {
    if (pageCount < 1 || wordsPerPage < 1)
        throw Error("a book needs at least one page, and a page at least one word");
    Node source{"book",
                {{"id", id}, {"title", "Long Book"}, {"description", "A book for benchmarks"}, {"colour", "#1473b8"}}};
    Prose prose;
    for (int file = 1; file <= pageCount; ++file)
        source.children.push_back(longPage(prose, file - COVER_COUNT, wordsPerPage));
    writePackage(Book(std::move(source), version), folder, key, images == PageImages::Draw ? PAGE_SIZE : QSize());
}

} // namespace tavelo::sample
