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
    /// Whether the list held more than the records keep: an entry, a stroke or a point that was skipped, or a member
    /// in a form that the reader does not take. Null entries hold nothing, and do not count.
    bool lost = false;
};

Read<DrawingItemPtr> readDrawings(const QJsonArray& list);
Read<BookmarkItem> readBookmarks(const QJsonArray& list);
Read<PageAnnotation> readAnnotations(const QJsonArray& list);

} // namespace tavelo::userdata
