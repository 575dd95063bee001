// The JSON form of the user's drawings, bookmarks and marks. These files are exchanged with other users through the
// service, so the form is fixed, and a reader skips every entry that does not have it, and says that it did.
#pragma once

#include "model/drawing/DrawingItem.h"
#include "model/list/ListItems.h"

#include <QJsonArray>

namespace tavelo::userdata {

QJsonArray toJson(const std::vector<DrawingItemPtr>& drawings);
QJsonArray toJson(const std::vector<BookmarkItem>& bookmarks);
QJsonArray toJson(const std::vector<PageAnnotation>& pages);

/// What a reader took from a file's list.
template <class Record>
struct Read {
    std::vector<Record> records;
    /// Whether writing the records back would lose anything that the list held: an entry, a stroke or a point that was
    /// skipped, or a member that the reader does not know or takes in another form, such as a colour of 1.5. Null
    /// holds nothing, and neither does a member that the list leaves out and the reader fills in.
    bool lost = false;
};

Read<DrawingItemPtr> readDrawings(const QJsonArray& list);
Read<BookmarkItem> readBookmarks(const QJsonArray& list);
/// The pages of a book of `pageCount` entries, each index once and in order: of two entries for one page the later
/// counts, and an index outside the book is dropped.
Read<PageAnnotation> readAnnotations(const QJsonArray& list, int pageCount);

} // namespace tavelo::userdata
