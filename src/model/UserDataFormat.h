// The JSON form of the user's drawings, bookmarks and marks. These files are exchanged with other users through the
// service, so the form is fixed, and a reader skips every entry that does not have it.
#pragma once

#include "model/drawing/DrawingItem.h"
#include "model/list/ListItems.h"

#include <QJsonArray>

namespace tavelo::userdata {

QJsonArray toJson(const std::vector<DrawingItemPtr>& drawings);
QJsonArray toJson(const std::vector<BookmarkItem>& bookmarks);
QJsonArray toJson(const std::vector<PageAnnotation>& pages);

std::vector<DrawingItemPtr> readDrawings(const QJsonArray& list);
std::vector<BookmarkItem> readBookmarks(const QJsonArray& list);
std::vector<PageAnnotation> readAnnotations(const QJsonArray& list);

} // namespace tavelo::userdata
