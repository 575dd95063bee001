// The rows that show a title, a description and a page number. Each list has a class of its own for the theme.
#pragma once

#include "model/list/ListItems.h"
#include "view/itemrenderers/LibraryItemRenderer.h"

namespace tavelo {

class DescribedItemRenderer : public LibraryItemRenderer {
    Q_OBJECT

protected:
    DescribedItemRenderer();

    void setTexts(const QString& title, const QString& description, int page);
    /// The start of `text`, without its line breaks.
    static QString excerpt(QString text);

private:
    Label* _titleLabel;
    Label* _pageLabel;
    Label* _descriptionLabel;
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

class SearchItemRenderer : public DescribedItemRenderer {
    Q_OBJECT

public:
    void showItem(const SearchItem& item) { setTexts(item.title, excerpt(item.description), item.page); }
};

} // namespace tavelo
