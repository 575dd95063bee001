/*
 * Builds one tile from stacked parts and keeps them in step with the state that the shelf sets.
 * Parts that each tile needs are made in the constructor, the update and delete parts on demand.
 * `setCoverWanted` starts or ends the loading: a stored cover goes through the asset manager under
 * a name made from the book's id, any other through the image loader by its URL, and either way
 * `COVER_SHOWN` follows once the picture is there. The setters for the buttons end in
 * `updateWhiteCover`, which derives its answer from the buttons themselves.
 */
#include "popups/bookshelf/BookThumbnail.h"

#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "platform/display/PaintCache.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/Scroller.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
/// The cover rises this far above the board.
constexpr qreal BOARD_TOP = 96 * SCALE;
constexpr int TITLE_LENGTH = 30;
constexpr QSizeF COVER_SIZE = QSizeF(298, 400) * SCALE;

} // namespace

BookThumbnail::BookThumbnail(Book book) : _book(std::move(book)) {
    // A turn of the shelf moves two pages of tiles in every frame, more than painting each of their parts allows.
    _paintCache = new PaintCache(this);
    // The item takes ownership of the effect, so the tile never deletes it.
    setGraphicsEffect(_paintCache);
    add<Image>(TaveloTheme::texture("book_bg"))->setY(BOARD_TOP);

    _cover = add<ImageLoader>(StyleName(), Anchors{.top = 0, .left = 30 * SCALE});
    _cover->setSize(COVER_SIZE.width(), COVER_SIZE.height());
    _cover->setLargestBox(COVER_SIZE);
    _cover->addEventListener(TouchEvent::TOUCH, this, &BookThumbnail::onCoverTouch);
    // The picture of a tile beside the view is painted again at rest, so that a turn need not.
    _cover->addEventListener(Event::COMPLETE, this, [this] { dispatchEvent(Event(COVER_SHOWN, Bubbles::Yes)); });

    _whiteCover = add<Image>(TaveloTheme::texture("book_white_cover"));
    _whiteCover->setY(BOARD_TOP);
    _whiteCover->setTouchable(false);

    // It stays hidden until `setDownloaded(false)` shows it.
    _downloadButton = addStateButton("book_download_icon", TaveloEvent::NET_DOWNLOAD_BOOK);

    _title = add<Label>(TaveloTheme::NET_CONNECTION_THUMBNAIL_TITLE_LABEL, Anchors{.left = 0, .bottom = 0});
    _title->setSize(360 * SCALE, 50 * SCALE);
    _title->setPadding({12 * SCALE, 0, 12 * SCALE, 0});
    _title->setFitting(Label::Fitting::Shrink);
    _title->setText(Global::cropText(_book.title, TITLE_LENGTH));

    updateWhiteCover();
}

void BookThumbnail::setDownloaded(bool downloaded) {
    _downloaded = downloaded;
    _cover->setColorFilter(downloaded ? ImageLoader::ColorFilter::None : ImageLoader::ColorFilter::Grey);
    _downloadButton->setVisible(!downloaded);
    // Takes back the delete button and refreshes the white cover by the same call. Whoever wants
    // the delete button must therefore call `setAllowDelete` afterwards, as the shelf does when it
    // adds a tile.
    setAllowDelete(false);
}

void BookThumbnail::setAllowUpdate(bool allow) {
    // Few books have an update, and a shelf at the list's limit would spend much of its memory on hidden parts.
    if (allow && !_updateButton) {
        _updateNote = add<Label>(TaveloTheme::NET_CONNECTION_THUMBNAIL_UPDATE_LABEL,
                                 Anchors{.top = BOARD_TOP + 226 * SCALE, .left = 90 * SCALE, .bottom = 0});
        _updateNote->setWidth(140 * SCALE);
        _updateNote->setWordWrap(true);
        _updateNote->setText(Localization::getWord("connection_thumbnail_update_possible"));
        // A part made late would lie on top of all others. The note and the update button go
        // beneath the download button.
        _updateNote->stackBefore(_downloadButton);
        _updateButton = addStateButton("book_update_icon", TaveloEvent::NET_UPDATE_BOOK);
        _updateButton->stackBefore(_downloadButton);
    }
    // Without a button there is nothing to hide, so `setAllowUpdate(false)` on a new tile makes no
    // parts.
    if (_updateButton) {
        _updateButton->setVisible(allow);
        _updateNote->setVisible(allow);
    }
    updateWhiteCover();
}

void BookThumbnail::setAllowDelete(bool allow) {
    // Only the delete mode shows it.
    if (allow && !_deleteButton) {
        _deleteButton = addStateButton("book_delete_icon", TaveloEvent::NET_DELETE_BOOK);
        // Beneath the title, yet above the download button, which was added before the title.
        _deleteButton->stackBefore(_title);
    }
    if (_deleteButton)
        _deleteButton->setVisible(allow);
    updateWhiteCover();
}

void BookThumbnail::setCoverWanted(bool wanted) {
    // Only a change does any work, since the shelf repeats its wish for every tile whenever its
    // view moves at rest. It also means that a cover that failed to load is tried again only after
    // it was unwanted in between.
    if (std::exchange(_isCoverWanted, wanted) == wanted)
        return;
    if (wanted)
        return loadCover();
    // Also ends a fetch that is under way.
    _cover->setSource(Texture());
    _paintCache->drop();
    // Only stored covers are entered in the asset manager by this tile. The image loader has let
    // go of the texture above, before it is removed here.
    if (BookPackage::isStoredCover(_book.small_photo_url))
        Global::assetManager->removeTexture(storedCoverName());
}

bool BookThumbnail::preparePicture() {
    // The result lets the shelf count only the tiles that cost time: those already painted do not
    // use up its share for one go.
    if (_paintCache->isPrepared())
        return false;
    _paintCache->prepare();
    return true;
}

void BookThumbnail::holdPicture(bool held) {
    _paintCache->hold(held);
}

bool BookThumbnail::hasCover() const {
    return bool(_cover->source());
}

Button* BookThumbnail::addStateButton(const QString& icon, EventType raised) {
    // All the state buttons share this one place, 96 + 216 = 312 scaled units from the top, so
    // their stacking decides which is seen when several are visible.
    auto* button = add<Button>(StyleName(), Anchors{.top = BOARD_TOP + 216 * SCALE, .left = 240 * SCALE});
    button->setIcon(TaveloTheme::texture(icon));
    button->hide();
    button->addEventListener(Event::TRIGGERED, this, [=, this] { dispatchEvent(TaveloEvent(raised, Bubbles::Yes)); });
    return button;
}

void BookThumbnail::loadCover() {
    if (!BookPackage::isStoredCover(_book.small_photo_url))
        return _cover->setSource(QUrl(_book.small_photo_url));

    const Result<QByteArray> picture = BookPackage(_book.id).readCover();
    // An unreadable cover leaves the tile with its title and buttons, and raises no event.
    if (!picture)
        return;
    const QString name = storedCoverName();
    Global::assetManager->enqueueBytes(name, *picture, ImageLoader::largestPixels(COVER_SIZE));
    Global::assetManager->loadQueue(this, [this, name](double ratio) {
        // Progress below 1 is of no interest: the texture is asked for only when the queue is
        // done.
        if (ratio < 1)
            return;
        if (_isCoverWanted) {
            _cover->setSource(Global::assetManager->getTexture(name));
            dispatchEvent(Event(COVER_SHOWN, Bubbles::Yes));
        } else {
            // The tile was let go while its picture was being decoded. `setCoverWanted(false)` ran
            // before this texture existed, so it has to be removed here or it would stay in
            // memory.
            Global::assetManager->removeTexture(name);
        }
    });
}

void BookThumbnail::onCoverTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    const bool endsOnCover = touch.phase == TouchPhase::Ended && _cover->contains(_cover->mapFromScene(touch.position));
    // A swipe that happens to end over a cover must not open the book. Without a scroll container
    // each touch that ends on the cover counts.
    if (endsOnCover && !(_scrollContainer && _scrollContainer->isScrolling()))
        dispatchEvent(TaveloEvent(TaveloEvent::NET_SHOW_INFO, Bubbles::Yes));
}

void BookThumbnail::updateWhiteCover() {
    // Visibility is asked relative to the tile. The shelf hides tiles away from the view, and
    // plain visibility would then be false for all their buttons, so that the white cover would be
    // missing when the tile came back.
    _whiteCover->setVisible(
        std::ranges::any_of(std::array{_updateButton, _downloadButton, _deleteButton},
                            [this](const Button* button) { return button && button->isVisibleTo(this); }));
}

} // namespace tavelo
