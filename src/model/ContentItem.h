// An entry of the table of contents.
#pragma once

#include <QString>

#include <vector>

namespace tavelo {

struct ContentItem {
    static constexpr int CHAPTER = 0;
    static constexpr int SUB_ENTRY = 1;

    QString title{};
    int page = 0; ///< The display page that it leads to.
    QString u{};
    int listIndex = 0;
    int level = CHAPTER;
    std::vector<ContentItem> items{}; ///< The sub-entries of a chapter.
};

} // namespace tavelo
