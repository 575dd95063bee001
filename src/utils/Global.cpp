/*
 * Looks up records by display page and edits the user's marks and note rows. userMarksOf() decides
 * which pages can hold marks, and its null result makes the functions built on it do nothing. The
 * marks of a page and the rows of the notes list are changed separately, so removing a mark here
 * leaves its row in place.
 */
#include "utils/Global.h"

namespace tavelo {
namespace {

template <class Item, class Member>
std::optional<Item> firstOnPage(const ListCollection<Item>& items, Member pageOf, int page) {
    const auto item = std::ranges::find(items, page, pageOf);
    return item != items.end() ? std::optional(*item) : std::nullopt;
}

std::vector<AnnotationItemPtr>* userMarksOf(int page) {
    // With 150 entries, pages 1 to 150 pass, while 0, the covers and 151 give null.
    const bool hasEntry = page >= 1 && page <= std::ssize(Global::userAnnotations);
    return hasEntry ? &Global::userAnnotations[size_t(page - 1)].items : nullptr;
}

// Compares pointers, so an equal copy of a mark does not count as being there.
bool isOnPage(int page, const AnnotationItemPtr& mark) {
    const auto* marks = userMarksOf(page);
    return marks && std::ranges::find(*marks, mark) != marks->end();
}

int noteRowOf(const AnnotationItemPtr& mark) {
    return Global::notes->indexWhere([&](const NoteItem& row) { return row.annotationItem == mark; });
}

// Expects the sub-entries in page order. With entries at 10, 14 and 20, page 14 gives the second
// and page 16 steps back to it. Page 8 gives the first, as none comes before it, and page 25 gives
// an empty text.
QString subEntryLine(const ContentItem& chapter, int page) {
    auto entry = std::ranges::find_if(chapter.items, [&](const ContentItem& item) { return item.page >= page; });
    if (entry == chapter.items.end())
        return {};
    if (entry->page > page && entry != chapter.items.begin())
        --entry;
    return '\n' + entry->title;
}

} // namespace

std::optional<BookmarkItem> Global::getBookmarkItem(int page) {
    return firstOnPage(*bookmarks, &BookmarkItem::page, page);
}

DrawingItemPtr Global::getDrawingItem(int page) {
    return firstOnPage(*drawings, &DrawingItem::page, page).value_or(nullptr);
}

QString Global::getBookmarkDescriptionByPage(int page) {
    QString description;
    const ContentItem* previous = nullptr;
    for (const ContentItem& chapter : *toc) {
        if (chapter.level != ContentItem::CHAPTER)
            continue;
        // The chapter is settled when the next one is reached: with chapters at 5, 20 and 40, page
        // 30 passes the first two, and 40 returns the title of 20.
        if (chapter.page < page)
            previous = &chapter;
        else if (previous)
            return description + previous->title + subEntryLine(*previous, page);
        else if (chapter.page == page)
            description += chapter.title;
    }
    return description;
}

AnnotationItemPtr Global::getUserAnnotationByNoteItem(const NoteItem& item) {
    return isOnPage(item.page, item.annotationItem) ? item.annotationItem : nullptr;
}

void Global::updateNoteItem(const AnnotationItemPtr& mark) {
    if (const int row = noteRowOf(mark); row >= 0)
        notes->setItemAt(row, NoteItem::forMark(mark));
    else
        notes->addItem(NoteItem::forMark(mark));
}

void Global::removeNoteItem(const AnnotationItemPtr& mark) {
    if (const int row = noteRowOf(mark); row >= 0)
        notes->removeItemAt(row);
}

void Global::addUserAnnotationToPage(int page, const AnnotationItemPtr& item) {
    if (auto* marks = userMarksOf(page))
        marks->push_back(item);
}

void Global::updateUserAnnotationOnPage(int page, const AnnotationItemPtr& item) {
    if (!isOnPage(page, item))
        addUserAnnotationToPage(page, item);
}

bool Global::removeUserAnnotationFromPage(int page, const AnnotationItemPtr& annotationItem) {
    if (!isOnPage(page, annotationItem))
        return false;
    // isOnPage() has just shown that the page has a list and the mark is in it, so neither the
    // pointer nor the iterator needs a test.
    auto& marks = *userMarksOf(page);
    marks.erase(std::ranges::find(marks, annotationItem));
    return true;
}

QString Global::cropText(const QString& text, int cropSize) {
    if (text.size() <= cropSize)
        return text;
    // Half of a surrogate pair is no character, and could not be saved.
    const bool splitsPair = cropSize > 0 && text[cropSize - 1].isHighSurrogate();
    // The dots come on top of the limit: "abcdef" cut to 4 becomes "abcd...".
    return text.left(splitsPair ? cropSize - 1 : cropSize) + "...";
}

} // namespace tavelo
