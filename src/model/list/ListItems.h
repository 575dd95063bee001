// The records that the rows of the lists show.
#pragma once

#include "model/AnnotationItem.h"

namespace tavelo {

/// One of the book's marks, in the media list.
struct MaterialItem {
    QString title{}; ///< The kind of mark.
    int page = 0;
    QString description{};
    AnnotationItemPtr annotationItem{};
};

/// One of the user's note marks.
struct NoteItem {
    QString title{};
    int page = 0;
    QString description{};
    AnnotationItemPtr annotationItem{}; ///< The mark that the row belongs to.

    static NoteItem forMark(const AnnotationItemPtr& mark) {
        return {mark->hint, mark->page, mark->actions.value("description").toString(), mark};
    }
};

struct BookmarkItem {
    QString title{};
    int page = 0;
    QString description{}; ///< The chapter and, after a line feed, the sub-entry.

    bool operator==(const BookmarkItem&) const = default;
};

/// A file of the teacher's book.
struct AttachmentItem {
    QString title{};
    QString url{}; ///< Its path.
};

/// An explanation of the service. The photo form uses it for its rows too: there `title` and `author` are the name of
/// the file, and `school` is the photo's title.
struct ExplanationItem {
    QString title{};
    QString author = "<author>";
    QString school = "<school>";
    QString description = "<description>";
    QString id = "0";
};

/// A hit of the word search.
struct SearchItem {
    QString title{};
    int page = 0;
    QString description{}; ///< The word, as it is printed.
};

} // namespace tavelo
