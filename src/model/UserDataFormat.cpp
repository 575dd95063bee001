#include "model/UserDataFormat.h"

namespace tavelo::userdata {
namespace {

template <class Records, class Write>
QJsonArray writeEach(const Records& records, Write write) {
    QJsonArray list;
    for (const auto& record : records)
        list.append(write(record));
    return list;
}

/// Whatever a reader cannot take as it is sets `lost`; a null entry holds nothing, and is passed over.
template <class Record>
std::vector<Record> readEach(const QJsonArray& list, std::optional<Record> (*read)(const QJsonValue&, bool&),
                             bool& lost) {
    std::vector<Record> records;
    for (const QJsonValue entry : list) {
        if (std::optional<Record> record = read(entry, lost))
            records.push_back(std::move(*record));
        else if (!entry.isNull())
            lost = true;
    }
    return records;
}

bool isWhole(const QJsonValue& value) {
    return value.isDouble() && value.toDouble() == value.toInt();
}

/// For the members that an entry may leave out.
bool isAbsentOr(QJsonValue::Type type, const QJsonValue& value) {
    return value.isUndefined() || value.isNull() || value.type() == type;
}

/// A member that an entry may leave out, but that it holds in another form, is read as left out, and so lost.
void checkOptional(QJsonValue::Type type, const QJsonValue& value, bool& lost) {
    if (!isAbsentOr(type, value))
        lost = true;
}

QJsonObject writeLine(const DrawingLine& line) {
    const auto writePoint = [](QPointF point) { return QJsonObject{{"x", point.x()}, {"y", point.y()}}; };
    return {
        {"color", qint64(line.color)},
        {"thickness", line.thickness},
        {"type", qint64(line.type)},
        {"coordinates", writeEach(line.coordinates, writePoint)},
    };
}

std::optional<DrawingLine> readLine(const QJsonValue& entry, bool& lost) {
    if (!entry[u"color"].isDouble() || !entry[u"thickness"].isDouble() || !entry[u"coordinates"].isArray())
        return std::nullopt;
    checkOptional(QJsonValue::Double, entry[u"type"], lost);
    DrawingLine line{
        .color = quint32(entry[u"color"].toInteger()),
        .thickness = entry[u"thickness"].toDouble(),
        .type = quint32(entry[u"type"].toInteger()),
    };
    const QJsonArray points = entry[u"coordinates"].toArray();
    for (const QJsonValue point : points) {
        const QJsonValue x = point[u"x"];
        const QJsonValue y = point[u"y"];
        if (!x.isDouble() || !y.isDouble())
            return std::nullopt;
        line.coordinates.append({x.toDouble(), y.toDouble()});
    }
    return line;
}

std::optional<DrawingItemPtr> readDrawing(const QJsonValue& entry, bool& lost) {
    if (!isWhole(entry[u"page"]) || !isAbsentOr(QJsonValue::Array, entry[u"lines"]))
        return std::nullopt;
    return std::make_shared<DrawingItem>(
        DrawingItem{entry[u"page"].toInt(), readEach(entry[u"lines"].toArray(), readLine, lost)});
}

std::optional<BookmarkItem> readBookmark(const QJsonValue& entry, bool& lost) {
    if (!isWhole(entry[u"page"]))
        return std::nullopt;
    checkOptional(QJsonValue::String, entry[u"title"], lost);
    checkOptional(QJsonValue::String, entry[u"description"], lost);
    return BookmarkItem{entry[u"title"].toString(), entry[u"page"].toInt(), entry[u"description"].toString()};
}

QJsonObject writeMark(const AnnotationItemPtr& mark) {
    return {
        {"x", mark->x},       {"y", mark->y},       {"width", QJsonValue::Null}, {"height", QJsonValue::Null},
        {"hint", mark->hint}, {"type", mark->type}, {"page", mark->page},        {"actions", mark->actions},
    };
}

std::optional<AnnotationItemPtr> readMark(const QJsonValue& entry, bool& lost) {
    if (!entry[u"x"].isDouble() || !entry[u"y"].isDouble() || !isWhole(entry[u"type"]) || !isWhole(entry[u"page"]) ||
        !isAbsentOr(QJsonValue::Object, entry[u"actions"]))
        return std::nullopt;
    checkOptional(QJsonValue::String, entry[u"hint"], lost);
    return std::make_shared<AnnotationItem>(AnnotationItem{
        .x = entry[u"x"].toDouble(),
        .y = entry[u"y"].toDouble(),
        .hint = entry[u"hint"].toString(),
        .type = entry[u"type"].toInt(),
        .page = entry[u"page"].toInt(),
        .actions = entry[u"actions"].toObject(),
    });
}

std::optional<PageAnnotation> readPage(const QJsonValue& entry, bool& lost) {
    if (!isWhole(entry[u"pageIndex"]) || !isAbsentOr(QJsonValue::Array, entry[u"items"]))
        return std::nullopt;
    checkOptional(QJsonValue::Double, entry[u"pageColor"], lost);
    return PageAnnotation{entry[u"pageIndex"].toInt(), quint32(entry[u"pageColor"].toInteger()),
                          readEach(entry[u"items"].toArray(), readMark, lost)};
}

template <class Record>
Read<Record> readAll(const QJsonArray& list, std::optional<Record> (*read)(const QJsonValue&, bool&)) {
    Read<Record> result;
    result.records = readEach(list, read, result.lost);
    return result;
}

} // namespace

QJsonArray toJson(const std::vector<DrawingItemPtr>& drawings) {
    return writeEach(drawings, [](const DrawingItemPtr& drawing) {
        return QJsonObject{{"page", drawing->page}, {"lines", writeEach(drawing->lines, writeLine)}};
    });
}

QJsonArray toJson(const std::vector<BookmarkItem>& bookmarks) {
    return writeEach(bookmarks, [](const BookmarkItem& bookmark) {
        return QJsonObject{{"title", bookmark.title}, {"page", bookmark.page}, {"description", bookmark.description}};
    });
}

QJsonArray toJson(const std::vector<PageAnnotation>& pages) {
    return writeEach(pages, [](const PageAnnotation& page) {
        return QJsonObject{
            {"pageIndex", page.pageIndex},
            {"pageColor", qint64(page.pageColor)},
            {"items", writeEach(page.items, writeMark)},
        };
    });
}

Read<DrawingItemPtr> readDrawings(const QJsonArray& list) {
    return readAll(list, readDrawing);
}

Read<BookmarkItem> readBookmarks(const QJsonArray& list) {
    return readAll(list, readBookmark);
}

Read<PageAnnotation> readAnnotations(const QJsonArray& list) {
    return readAll(list, readPage);
}

} // namespace tavelo::userdata
