// The tiles of the shelf, in rows on pages side by side. It tells which page is shown by
// `NET_UPDATE_BOOKSHELF_PAGE_COUNT`, and takes no touches while it moves.
//
// Only the tiles of the page in view and of its neighbours are shown and hold their covers, whatever the length of the
// list: the neighbours are ready before a turn brings them into view, and the pages left behind are let go once the
// shelf is at rest. The others cost neither memory for pictures nor time in a frame. At rest, the tiles that are shown
// get the pictures that a turn moves them by.
#pragma once

#include "net/Book.h"
#include "platform/kit/ScrollContainer.h"

#include <QTimer>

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
    void viewMoved() override;

private:
    void report(int currentPage, int totalPages);
    void showPagesNearView();
    void holdPictures(bool held);
    void preparePictures();

    QList<BookThumbnail*> _tiles;
    bool _deleteModeEnabled = false;
    QSizeF _countedSize;
    DelayedCall _pageCounting;
    QTimer _preparing;
};

} // namespace tavelo
