// The rows that show a title, a description and a page number. Each list has a class of its own for the theme.
#pragma once

#include "model/list/ListItems.h"
#include "view/itemrenderers/LibraryItemRenderer.h"

namespace tavelo {

class DescribedItemRenderer : public LibraryItemRenderer {
    Q_OBJECT

protected:
    enum class Lines {
        TitleAndDescription,
        /// A row without a title: its description, set large, and its page stand level in the row's middle.
        DescriptionAlone,
    };

    explicit DescribedItemRenderer(Lines lines = Lines::TitleAndDescription);

    void setTexts(const QString& title, const QString& description, int page);
    /// The start of `text`, without its line breaks.
    static QString excerpt(QString text);

private:
    Label* _titleLabel;
    Label* _pageLabel;
    Label* _descriptionLabel = nullptr;
};

class MaterialsItemRenderer : public DescribedItemRenderer {
    Q_OBJECT

public:
    void showItem(const MaterialItem& item) { setTexts(item.title, item.description, item.page); }
};

class BookmarkItemRenderer : public DescribedItemRenderer {
    Q_OBJECT

public:
    void showItem(const BookmarkItem& item) { setTexts(item.title, item.description, item.page); }
};

class NoteItemRenderer : public DescribedItemRenderer {
    Q_OBJECT

public:
    void showItem(const NoteItem& item) { setTexts(item.title, excerpt(item.description), item.page); }
};

/// A hit has no title, only the word that was found.
class SearchItemRenderer : public DescribedItemRenderer {
    Q_OBJECT

public:
    SearchItemRenderer() : DescribedItemRenderer(Lines::DescriptionAlone) {}
    void showItem(const SearchItem& item) { setTexts(item.title, excerpt(item.description), item.page); }
};

} // namespace tavelo
