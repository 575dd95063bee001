// The tiles of the shelf, in rows on pages side by side. It tells which page is shown by
// `NET_UPDATE_BOOKSHELF_PAGE_COUNT`, and takes no touches while it moves.
#pragma once

#include "net/Book.h"
#include "platform/kit/ScrollContainer.h"

namespace tavelo {

class BookThumbnail;

class BookshelfScrollContainer : public ScrollContainer {
    Q_OBJECT

public:
    explicit BookshelfScrollContainer(Anchors anchors);

    /// Makes a tile after the others.
    BookThumbnail* add(const Book& book, bool downloaded);
    const QList<BookThumbnail*>& tiles() const { return _tiles; }
    void removeAll();

    /// In this mode every tile shows its delete button.
    bool deleteModeEnabled() const { return _deleteModeEnabled; }
    void setDeleteModeEnabled(bool enabled);

    void pageLeft();
    void pageRight();

    void updatePageCounter();
    /// For when the tiles are not laid out yet.
    void updatePageCounterDelayed();

protected:
    QSizeF layoutContent() override;

private:
    void report(int currentPage, int totalPages);

    QList<BookThumbnail*> _tiles;
    bool _deleteModeEnabled = false;
    QSizeF _countedSize;
    DelayedCall _pageCounting;
};

} // namespace tavelo
