/*
 * Converts the user's strokes, bookmarks and annotations to JSON and back, and tells whether a
 * round trip would lose something. The readers take the entries they understand and skip the rest.
 * To find a loss, they write the records out again and compare that with what they read, so a
 * member added to a reader must be added to its writer too. Drawings and bookmarks share
 * `readAll`, which relies on unchanged order; annotations are sorted into pages and have a
 * comparison of their own.
 */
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

/// Takes each entry that has the form of a record, and leaves out the others.
template <class Record>
std::vector<Record> readEach(const QJsonArray& list, std::optional<Record> (*read)(const QJsonValue&)) {
    // The order of the list is kept, and so are repeated records, which lets `keepsAll` compare
    // the two by index.
    std::vector<Record> records;
    for (const QJsonValue entry : list) {
        if (std::optional<Record> record = read(entry))
            records.push_back(std::move(*record));
    }
    return records;
}

// A null entry becomes no record, so it must not count when two arrays are compared by length and
// index.
QJsonArray withoutNulls(const QJsonArray& list) {
    QJsonArray kept;
    for (const QJsonValue entry : list) {
        if (!entry.isNull())
            kept.append(entry);
    }
    return kept;
}

/// Whether `written` holds all that `read` held, so that it may replace it. Null holds nothing, and a member that only
/// `written` has is one that the reader filled in; any other member must be there with its value, however it is read.
bool keepsAll(const QJsonValue& written, const QJsonValue& read) {
    if (read.isNull() || read.isUndefined())
        return true;
    // If {"page": 3, "tag": "x"} is read as a bookmark, the written object has no "tag", and the
    // answer is no. The title and description that it has in addition do not matter.
    if (read.isObject()) {
        const QJsonObject members = read.toObject();
        const QJsonObject writtenMembers = written.toObject();
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (!keepsAll(writtenMembers.value(member.key()), member.value()))
                return false;
        }
        return true;
    }
    if (read.isArray()) {
        const QJsonArray entries = withoutNulls(read.toArray());
        const QJsonArray writtenEntries = withoutNulls(written.toArray());
        // An entry that the reader skipped shows up here as a difference in length.
        if (entries.size() != writtenEntries.size())
            return false;
        for (qsizetype index = 0; index < entries.size(); ++index) {
            if (!keepsAll(writtenEntries[index], entries[index]))
                return false;
        }
        return true;
    }
    // Type and value must both agree. A title of 5 is read as an empty text, and a color of -1 is
    // written as 4294967295, so both count as lost.
    return written == read;
}

// `toInt` gives 0 for a fraction or a number beyond an int, so 2.5 is compared with 0 and refused,
// while 3.0 passes.
bool isWhole(const QJsonValue& value) {
    return value.isDouble() && value.toDouble() == value.toInt();
}

/// For the members that an entry may leave out.
bool isAbsentOr(QJsonValue::Type type, const QJsonValue& value) {
    return value.isUndefined() || value.isNull() || value.type() == type;
}

// The unsigned values go through `qint64`, which holds all 32 bits without turning the upper half
// negative.
QJsonObject writeLine(const DrawingLine& line) {
    const auto writePoint = [](QPointF point) { return QJsonObject{{"x", point.x()}, {"y", point.y()}}; };
    return {
        {"color", qint64(line.color)},
        {"thickness", line.thickness},
        {"type", qint64(line.type)},
        {"coordinates", writeEach(line.coordinates, writePoint)},
    };
}

// An entry that is no object has none of these members and fails the first test. "type" may be
// missing and is then 0.
std::optional<DrawingLine> readLine(const QJsonValue& entry) {
    if (!entry[u"color"].isDouble() || !entry[u"thickness"].isDouble() || !entry[u"coordinates"].isArray())
        return std::nullopt;
    DrawingLine line{
        .color = quint32(entry[u"color"].toInteger()),
        .thickness = entry[u"thickness"].toDouble(),
        .type = quint32(entry[u"type"].toInteger()),
    };
    const QJsonArray points = entry[u"coordinates"].toArray();
    for (const QJsonValue point : points) {
        const QJsonValue x = point[u"x"];
        const QJsonValue y = point[u"y"];
        // One unreadable point gives up the whole line, rather than joining its neighbors by a
        // stroke that was never drawn.
        if (!x.isDouble() || !y.isDouble())
            return std::nullopt;
        line.coordinates.append({x.toDouble(), y.toDouble()});
    }
    return line;
}

// Unreadable lines are skipped one by one, and the drawing keeps the others.
std::optional<DrawingItemPtr> readDrawing(const QJsonValue& entry) {
    if (!isWhole(entry[u"page"]) || !isAbsentOr(QJsonValue::Array, entry[u"lines"]))
        return std::nullopt;
    return std::make_shared<DrawingItem>(
        DrawingItem{entry[u"page"].toInt(), readEach(entry[u"lines"].toArray(), readLine)});
}

// The page alone decides. A title or description that is missing or no text becomes empty, and
// `keepsAll` notices if something was there.
std::optional<BookmarkItem> readBookmark(const QJsonValue& entry) {
    if (!isWhole(entry[u"page"]))
        return std::nullopt;
    return BookmarkItem{entry[u"title"].toString(), entry[u"page"].toInt(), entry[u"description"].toString()};
}

// Width and height are written as null whatever was read, so a mark that came with numbers there
// counts as lost.
QJsonObject writeMark(const AnnotationItemPtr& mark) {
    return {
        {"x", mark->x},       {"y", mark->y},       {"width", QJsonValue::Null}, {"height", QJsonValue::Null},
        {"hint", mark->hint}, {"type", mark->type}, {"page", mark->page},        {"actions", mark->actions},
    };
}

std::optional<AnnotationItemPtr> readMark(const QJsonValue& entry) {
    if (!entry[u"x"].isDouble() || !entry[u"y"].isDouble() || !isWhole(entry[u"type"]) || !isWhole(entry[u"page"]) ||
        !isAbsentOr(QJsonValue::Object, entry[u"actions"]))
        return std::nullopt;
    return std::make_shared<AnnotationItem>(AnnotationItem{
        .x = entry[u"x"].toDouble(),
        .y = entry[u"y"].toDouble(),
        .hint = entry[u"hint"].toString(),
        .type = entry[u"type"].toInt(),
        .page = entry[u"page"].toInt(),
        .actions = entry[u"actions"].toObject(),
    });
}

QJsonObject writePage(const PageAnnotation& page) {
    return {
        {"pageIndex", page.pageIndex},
        {"pageColor", qint64(page.pageColor)},
        {"items", writeEach(page.items, writeMark)},
    };
}

// Any whole index passes here, even a negative one; `readAnnotations` checks the range.
std::optional<PageAnnotation> readPage(const QJsonValue& entry) {
    if (!isWhole(entry[u"pageIndex"]) || !isAbsentOr(QJsonValue::Array, entry[u"items"]))
        return std::nullopt;
    return PageAnnotation{entry[u"pageIndex"].toInt(), quint32(entry[u"pageColor"].toInteger()),
                          readEach(entry[u"items"].toArray(), readMark)};
}

template <class Record>
Read<Record> readAll(const QJsonArray& list, std::optional<Record> (*read)(const QJsonValue&)) {
    Read<Record> result{readEach(list, read)};
    // Compares the whole list at once, nested lines and points included.
    result.lost = !keepsAll(toJson(result.records), list);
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

// Pages without marks are written too, so a saved file has an entry for each page it is given.
QJsonArray toJson(const std::vector<PageAnnotation>& pages) {
    return writeEach(pages, writePage);
}

Read<DrawingItemPtr> readDrawings(const QJsonArray& list) {
    return readAll(list, readDrawing);
}

Read<BookmarkItem> readBookmarks(const QJsonArray& list) {
    return readAll(list, readBookmark);
}

// Puts each entry into the slot of its page, so the result is in page order whatever the order of
// the list. For 3 pages and entries for 1, 1 and 7, the second entry fills slot 1, the first is
// checked against it, and the one for 7 has no slot.
Read<PageAnnotation> readAnnotations(const QJsonArray& list, int pageCount) {
    std::vector<std::optional<PageAnnotation>> pages(size_t(std::max(pageCount, 0)));
    const auto indexOf = [&](const QJsonValue& entry) -> std::optional<size_t> {
        const QJsonValue index = entry[u"pageIndex"];
        if (!isWhole(index) || index.toInt() < 0 || index.toInt() >= pageCount)
            return std::nullopt;
        return size_t(index.toInt());
    };
    for (const QJsonValue entry : list) {
        std::optional<PageAnnotation> page = readPage(entry);
        // A later entry for the same page replaces the earlier one.
        if (const std::optional<size_t> index = indexOf(entry); page && index)
            pages[*index] = std::move(page);
    }

    // An entry is lost where the page written at its index does not keep it, unless it holds no more than an empty page
    // of its index would: so go the earlier of two entries for one page, and a page that the book does not have.
    const auto isLost = [&](const QJsonValue& entry) {
        const std::optional<size_t> index = indexOf(entry);
        const QJsonValue written =
            index && pages[*index] ? writePage(*pages[*index]) : QJsonValue(QJsonValue::Undefined);
        // Needs a whole index but not one within the book, so empty pages beyond the last one, as
        // a longer edition would leave, are no loss.
        const QJsonValue empty =
            isWhole(entry[u"pageIndex"]) ? writePage({entry[u"pageIndex"].toInt()}) : QJsonValue(QJsonValue::Undefined);
        return !keepsAll(written, entry) && !keepsAll(empty, entry);
    };
    Read<PageAnnotation> result;
    // Must come before the loop below, which moves the pages out that `isLost` compares with.
    result.lost = std::ranges::any_of(list, isLost);
    for (std::optional<PageAnnotation>& page : pages) {
        if (page)
            result.records.push_back(std::move(*page));
    }
    return result;
}

} // namespace tavelo::userdata
