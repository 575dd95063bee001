// One book's tile on the shelf: its cover, its title, and a button for what can be done with it. The events bubble, and
// their target is the tile.
//
// The cover is fetched and decoded only while the shelf wants it, and let go when it no longer does, so that a long
// list holds the pictures of a few pages alone.
#pragma once

#include "net/Book.h"
#include "platform/display/Touch.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class Button;
class ImageLoader;
class Label;
class PaintCache;
class Scroller;

class BookThumbnail : public LayoutGroup {
    Q_OBJECT

public:
    /// Raised, bubbling, when the cover has come and is shown.
    static constexpr EventType COVER_SHOWN = "coverShown";

    explicit BookThumbnail(Book book);

    const Book& data() const { return _book; }

    /// A book that is not downloaded is grey, and has a download button.
    bool downloaded() const { return _downloaded; }
    void setDownloaded(bool downloaded);
    void setAllowUpdate(bool allow);
    void setAllowDelete(bool allow);

    void setScrollContainer(Scroller* container) { _scrollContainer = container; }

    void setCoverWanted(bool wanted);
    /// Paints the picture that the tile is shown from while it moves, unless it has one. It gives whether it had to.
    bool preparePicture();
    /// While the shelf turns, a cover that comes or any other change shows only once the turn has ended.
    void holdPicture(bool held);
    /// Whether the cover has come, and is held.
    bool hasCover() const;

private:
    Button* addStateButton(const QString& icon, EventType raised);
    void loadCover();
    QString storedCoverName() const { return "cover_" + _book.id; }
    void onCoverTouch(const TouchEvent& event);
    void updateWhiteCover();

    const Book _book;
    bool _downloaded = false;
    bool _isCoverWanted = false;
    Scroller* _scrollContainer = nullptr;

    PaintCache* _paintCache;
    ImageLoader* _cover;
    DisplayObject* _whiteCover;
    Label* _title;
    Button* _downloadButton;
    /// Made when they are first shown.
    Label* _updateNote = nullptr;
    Button* _updateButton = nullptr;
    Button* _deleteButton = nullptr;
};

} // namespace tavelo
