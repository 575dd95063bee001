// The printed text of a book: its page count, the character table of every page, and the word search.
#pragma once

#include "model/PageText.h"
#include "platform/system/Result.h"

namespace tavelo {

class SearchModel {
public:
    /// A package that claims more is damaged.
    static constexpr int MAX_PAGE_COUNT = 10'000;

    /// Reads the page count and every page of the package in `bookFolder`. A page whose text file is missing or
    /// unreadable has no text.
    static Result<SearchModel> readPageTexts(const QString& bookFolder);

    int pageCount() const { return int(_pages.size()); }
    /// For `Global::selection`. The tables share their memory with this model.
    std::vector<SelectionItem> characterTables() const;

    /// Refills `Global::search` and `Global::searchHighlight` with every word that contains the text, in any case. An
    /// empty text or a single space finds nothing.
    void search(const QString& wordToSearch) const;

private:
    struct Page {
        PageText text;
        QString lowerCase; ///< Index for index with the characters.
    };

    /// A word, as a run of its page's characters.
    struct Hit {
        int pageFile;
        int start;
        int length;
    };

    static Page readPage(const QString& bookFolder, int page);
    std::vector<Hit> find(const QString& query) const;

    std::vector<Page> _pages;
};

} // namespace tavelo
