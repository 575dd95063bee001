/*
 * Loads the text of a book page by page and finds words in it. Loading keeps a lower-case copy
 * beside the characters of a page, equal in length, so that a position found in the copy also cuts
 * the original text and its rectangles. A search runs over the copies, collects its hits as runs
 * of characters, and then turns them into rows and highlights in `Global`. Page files count from 1
 * and their places in `_pages` from 0.
 */
#include "model/SearchModel.h"

#include "filesystem/Encrypt.h"
#include "platform/system/Trace.h"
#include "utils/Global.h"
#include "utils/XmlElement.h"

namespace tavelo {
namespace {

// Far beyond any real book; they keep a damaged one from taking all memory.
constexpr qint64 MAX_PAGE_TEXT_BYTES = 4 * 1024 * 1024;
constexpr qint64 MAX_BOOK_CHARACTERS = 20'000'000;

/// Character by character. `QString::toLower` turns a few letters into two, which would shift every index after them.
QString toLowerCase(QString text) {
    // Both halves of a surrogate pair are lowered as one letter, since neither half has a lower
    // case of its own.
    for (QChar *c = text.begin(), *end = text.end(); c != end; ++c) {
        if (c->isHighSurrogate() && c + 1 != end && c[1].isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c[0], c[1]));
            *c = QChar::highSurrogate(lower);
            *++c = QChar::lowSurrogate(lower);
        } else {
            *c = c->toLower();
        }
    }
    return text;
}

} // namespace

Result<SearchModel> SearchModel::readPageTexts(const QString& bookFolder) {
    const QString countFile = bookFolder + "/files/search/bookText.xml";
    const Result<XmlElement> bookText = XmlElement::readEncrypted(countFile);
    if (!bookText)
        return bookText.error();
    const int count = toWholeNumber(bookText->child("pages").attribute("Count"));
    if (count < 1 || count > MAX_PAGE_COUNT)
        return Error{countFile + ": the page count is missing or absurd"};

    SearchModel model;
    qint64 characters = 0;
    for (int page = 1; page <= count; ++page) {
        const PageText& text = model._pages.emplace_back(readPage(bookFolder, page)).text;
        // Words count as well as characters, because a word without characters still takes an
        // entry in the lengths.
        characters += text.chars.size() + std::ssize(text.wordLengths);
        if (characters > MAX_BOOK_CHARACTERS)
            return Error{bookFolder + ": the book's text is absurdly long"};
    }
    return model;
}

std::vector<SelectionItem> SearchModel::characterTables() const {
    std::vector<SelectionItem> tables;
    // The tables stay in page order, so the size before the push, plus 1, is the number of the
    // page file.
    for (const Page& page : _pages)
        tables.push_back({page.text.rects, page.text.chars, int(tables.size()) + 1});
    return tables;
}

void SearchModel::search(const QString& wordToSearch) const {
    const bool isBlank = wordToSearch.isEmpty() || wordToSearch == " ";
    const std::vector<Hit> hits = isBlank ? std::vector<Hit>() : find(toLowerCase(wordToSearch));

    // A single letter finds every third word of a book, so the lists are sized once.
    std::vector<SearchItem> rows;
    rows.reserve(hits.size());
    Global::searchHighlight.clear();
    Global::searchHighlight.reserve(hits.size());
    // A row and its highlight are added in the same turn, so both lists have the same index for a
    // hit. The text shown is the original one, not the lower-case copy.
    for (const auto& [pageFile, start, length] : hits) {
        const PageText& text = _pages[size_t(pageFile - 1)].text;
        const int page = Global::displayPageOf(pageFile);
        rows.push_back({.page = page, .description = text.chars.sliced(start, length)});
        Global::searchHighlight.push_back({.rectArray = text.rects.sliced(start, length), .page = page});
    }
    Global::search->replaceAll(std::move(rows));
}

// Expects a query that is lower-case and not empty; an empty one would match in every word. With
// the words "the" and "cats", "cat" matches at 3 and ends at 6, within the second word, which
// covers 3 to 7. "ec" matches at 2 but ends at 4, past the first word, and is no hit.
std::vector<SearchModel::Hit> SearchModel::find(const QString& query) const {
    std::vector<Hit> hits;
    for (int pageFile = 1; pageFile <= pageCount(); ++pageFile) {
        const auto& [text, lowerCase] = _pages[size_t(pageFile - 1)];
        // The first match that starts in a word or after it. It is the word's only if it also ends there.
        qsizetype match = lowerCase.indexOf(query);
        int start = 0;
        for (const int length : text.wordLengths) {
            if (match >= 0 && match < start)
                match = lowerCase.indexOf(query, start);
            if (match < 0)
                break;
            // If the first match from the word's start on ends too late, later ones end later
            // still, so one look settles the word.
            if (match + query.size() <= start + length)
                hits.push_back({pageFile, start, length});
            start += length;
        }
    }
    return hits;
}

SearchModel::Page SearchModel::readPage(const QString& bookFolder, int page) {
    const QString file = bookFolder + "/files/search/search" + QString::number(page) + ".xml";
    const Result<QByteArray> bytes = Encrypt::readEncryptedFile(file, MAX_PAGE_TEXT_BYTES);
    if (!bytes) {
        qCDebug(trace).noquote() << "A page has no text -" << bytes.error().message;
        // The empty page keeps its place, or the pages after it would move to wrong numbers.
        return {};
    }
    PageText text = PageText::parse({bytes->constData(), size_t(bytes->size())});
    // Made before the text is moved away below.
    QString lowerCase = toLowerCase(text.chars);
    return {std::move(text), std::move(lowerCase)};
}

} // namespace tavelo
