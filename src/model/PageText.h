// The printed words of one page, from the package's text file of that page.
//
// The file has a line for each word, in reading order: the word, ":@", the four corners of its box as x and y, and then
// the widths of its characters, all separated by ":" and in fractions of the page.
#pragma once

#include "model/SelectionItem.h"

#include <string_view>

namespace tavelo {

struct PageText {
    QString chars{}; ///< Word after word, with nothing between them.
    CharacterRects rects{};
    std::vector<int> wordLengths{};

    /// A line without ":@", even an empty last one, is how a package says that a page has no text at all. A line with
    /// unreadable corners costs only its word.
    static PageText parse(std::string_view utf8);
};

} // namespace tavelo
