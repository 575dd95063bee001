#include "popups/bookshelf/BookshelfScrollContainer.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "popups/bookshelf/BookThumbnail.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

constexpr qreal GAP = 50 * TaveloTheme::scale;
constexpr double PAGE_SECONDS = 0.5;
constexpr double COUNTING_DELAY_SECONDS = 0.1;
/// How many pages on either side of the one in view are ready to be shown.
constexpr int PAGES_AROUND = 1;
/// Tile pictures painted in one go at rest, few enough that a tap in between is still answered at once.
constexpr int PICTURES_AT_ONCE = 2;

} // namespace

BookshelfScrollContainer::BookshelfScrollContainer(Anchors anchors) : ScrollContainer({}, std::move(anchors)) {
    setPadding({0, GAP, 0, GAP});
    setLayout(TileLayout{.gap = GAP});
    setDirections(Qt::Horizontal);
    setSnapToPages(true);
    // The covers of the next page may still be coming as it turns into view: painting each tile anew as its cover
    // comes would cost the turn its frames.
    addEventListener(SCROLL_START, this, [this] {
        setTouchable(false);
        _preparing.stop();
        holdPictures(true);
    });
    addEventListener(SCROLL_COMPLETE, this, [this] {
        holdPictures(false);
        updatePageCounter();
        setTouchable(true);
        showPagesNearView();
    });
    _preparing.callOnTimeout(this, &BookshelfScrollContainer::preparePictures);
    addEventListener(BookThumbnail::COVER_SHOWN, this, [this] {
        if (!isScrolling())
            _preparing.start();
    });
}

BookThumbnail* BookshelfScrollContainer::add(const Book& book, bool downloaded) {
    auto* tile = content()->add<BookThumbnail>(book);
    tile->setScrollContainer(this);
    tile->setDownloaded(downloaded);
    tile->setAllowDelete(_deleteModeEnabled);
    _tiles.append(tile);
    return tile;
}

void BookshelfScrollContainer::removeAll() {
    for (BookThumbnail* tile : std::exchange(_tiles, {}))
        tile->dispose();
    setScrollPosition({0, 0});
    report(0, 0);
}

void BookshelfScrollContainer::setDeleteModeEnabled(bool enabled) {
    _deleteModeEnabled = enabled;
    for (BookThumbnail* tile : std::as_const(_tiles))
        tile->setAllowDelete(enabled);
}

void BookshelfScrollContainer::pageLeft() {
    scrollToPage(pageIndex() - 1, PAGE_SECONDS);
}

void BookshelfScrollContainer::pageRight() {
    scrollToPage(pageIndex() + 1, PAGE_SECONDS);
}

void BookshelfScrollContainer::updatePageCounter() {
    report(pageIndex() + 1, pageCount());
}

void BookshelfScrollContainer::updatePageCounterDelayed() {
    _pageCounting.start(COUNTING_DELAY_SECONDS, [this] { updatePageCounter(); });
}

QSizeF BookshelfScrollContainer::layoutContent() {
    if (std::exchange(_countedSize, size()) != size())
        updatePageCounterDelayed();
    return ScrollContainer::layoutContent();
}

void BookshelfScrollContainer::viewMoved() {
    // A cover that comes in the middle of a turn would hold up its frames.
    if (!isScrolling())
        showPagesNearView();
}

void BookshelfScrollContainer::showPagesNearView() {
    const qreal pageWidth = viewSize().width();
    if (pageWidth <= 0)
        return;
    for (BookThumbnail* tile : std::as_const(_tiles)) {
        const bool isNear = std::abs(int(std::floor(tile->x() / pageWidth)) - pageIndex()) <= PAGES_AROUND;
        tile->setVisible(isNear);
        tile->setCoverWanted(isNear);
    }
    _preparing.start();
}

void BookshelfScrollContainer::holdPictures(bool held) {
    // Every tile lets go, so that none stays held that was hidden meanwhile.
    for (BookThumbnail* tile : std::as_const(_tiles)) {
        if (tile->isVisible() || !held)
            tile->holdPicture(held);
    }
}

void BookshelfScrollContainer::preparePictures() {
    int prepared = 0;
    for (BookThumbnail* tile : std::as_const(_tiles)) {
        if (tile->isVisible() && tile->preparePicture() && ++prepared == PICTURES_AT_ONCE)
            return;
    }
    _preparing.stop();
}

void BookshelfScrollContainer::report(int currentPage, int totalPages) {
    dispatchEvent(TaveloEvent(TaveloEvent::NET_UPDATE_BOOKSHELF_PAGE_COUNT, PageCountPayload{currentPage, totalPages}));
}

} // namespace tavelo
