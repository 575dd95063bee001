// The kinds of page marks, and the reader of the marks that a book's authors placed with their page-flip editor.
#pragma once

#include "model/list/ListItems.h"

namespace tavelo {

class XmlElement;

class Annotation {
public:
    static constexpr int TYPE_LINK = 0;
    static constexpr int TYPE_PHOTO = 1;
    static constexpr int TYPE_INFORMATION = 2;
    static constexpr int TYPE_VIDEO = 3;
    static constexpr int TYPE_YOUTUBE = 4;
    static constexpr int TYPE_AUDIO = 5;
    static constexpr int TYPE_NOTE = 6; ///< The user's only.
    static constexpr int TYPE_FILE = 7; ///< The user's only.
    static constexpr int TYPE_QUIZ = 8; ///< The book's only.

    Annotation() = delete;

    /// Reads the element `pagesAnnos` into `Global::annotations` and `Global::annotationsContentItemList`. A field that
    /// a mark lacks is empty or 0.
    static void read(const XmlElement& xml);
};

} // namespace tavelo
