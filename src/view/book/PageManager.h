// Knows which display pages the two sides show, and keeps just their pictures in the asset cache. When a change has
// loaded it raises `UPDATE_LEFT_PAGE` and then `UPDATE_RIGHT_PAGE`, so that no frame shows half a turn. The first time
// that a page file of the book is missing or cannot be decoded, it raises a bubbling `BOOK_DAMAGED` before those.
#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Texture.h"
#include "view/book/PageFit.h"

namespace tavelo {

class PageManager : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    PageManager();

    /// The right page always follows the left.
    int pageIndex(Side side) const { return side == Side::Left ? _leftPageIndex : _leftPageIndex + 1; }
    /// The blank page stands in for one that cannot be read.
    Texture texture(Side side) const { return _textures[side]; }
    bool isLoading() const { return bool(_load); }

    /// Moves both sides by `offset` pages, unless that leads out of the book. The pictures come scaled to `fit`.
    void changePage(int offset, const PageFit& fit);
    void loadInitialPages(const PageFit& fit) { changePage(0, fit); }
    /// Lets go of the book, also of what is being loaded, and goes back to the covers.
    void destroy();

private:
    void load(const QStringList& names, const PageFit& fit, std::function<void()> done);
    /// The full picture of a page that is leaving, where there is one.
    QImage takeSpare() const;
    void show(int leftPage);
    void releaseAllBut(const QStringList& names);

    int _leftPageIndex;
    BySide<Texture> _textures;
    /// The names that this manager has put into the cache.
    QStringList _cached;
    /// Owns the load that is under way.
    std::unique_ptr<QObject> _load;
    bool _damageReported = false;
};

} // namespace tavelo
