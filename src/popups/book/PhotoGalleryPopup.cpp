/*
 * Loads a gallery as a chain, one photo at a time: setPhotos() lists the photos, loadNext() has
 * the next one read in the background, the asset manager makes its texture, and onLoaded() adds
 * the page and calls loadNext() again. Pages, and thumbnails where there are several photos, have
 * the same indexes as their photos, which is how a touch finds its photo. clear() raises the
 * generation, by which late results of an earlier gallery are recognised and dropped.
 * setGallerySize() has to come before setPhotos(), since pages take their size from its boxes.
 */
#include "popups/book/PhotoGalleryPopup.h"

#include "filesystem/Encrypt.h"
#include "filesystem/MediaReference.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/system/Background.h"
#include "platform/system/Trace.h"
#include "popups/book/PhotoFullPopup.h"
#include "popups/book/PopupHeader.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

#include <QJsonObject>

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
/// What the header, the bar of buttons and thumbnails, and the description take from the gallery's height.
constexpr qreal PHOTO_BOX_MARGIN = 310 * SCALE;
constexpr qreal DESCRIPTION_HEIGHT = 40 * SCALE;
constexpr qreal THUMB_PADDING = PhotoGalleryPopup::THUMB_ITEM_PADDING * SCALE;

// A failed read is logged and comes back as an empty array, which loadNext() treats as a photo
// without a texture, so one bad file does not stop the rest.
QByteArray readPhoto(const QString& path, bool scrambled) {
    Result<QByteArray> bytes =
        scrambled ? Encrypt::readEncryptedFile(path, MAX_IMAGE_BYTES) : files::read(path, MAX_IMAGE_BYTES);
    if (!bytes) {
        qCWarning(trace).noquote() << "Cannot read a photo -" << bytes.error().message;
        return {};
    }
    return std::move(*bytes);
}

} // namespace

PhotoGalleryPopup::PhotoGalleryPopup() : _fullView(make<PhotoFullPopup>()) {
    add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill());

    const PopupHeader header(*this);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &PhotoGalleryPopup::close);
    _title = header.title();

    auto* bar = _bar = add<LayoutGroup>(TaveloTheme::POPUP_LIGHT_BG, Anchors{.left = 0, .right = 0, .bottom = 0});
    _previous = bar->add<Button>(TaveloTheme::PREVIOUS_PAGE_BUTTON, Anchors{.top = 0, .left = 0, .bottom = 0});
    _next = bar->add<Button>(TaveloTheme::NEXT_PAGE_BUTTON, Anchors{.top = 0, .right = 0, .bottom = 0});
    _previous->addEventListener(Event::TRIGGERED, this, [this] {
        if (_pager->pageIndex() > 0)
            _pager->scrollToPage(_pager->pageIndex() - 1, SCROLL_SECONDS);
    });
    _next->addEventListener(Event::TRIGGERED, this, [this] {
        // Pages exist only for photos that have arrived, so during loading the arrow stops at the
        // last of those. With no pages the limit is -1 and nothing scrolls.
        if (_pager->pageIndex() < _pages.size() - 1)
            _pager->scrollToPage(_pager->pageIndex() + 1, SCROLL_SECONDS);
    });

    _strip = bar->add<ScrollContainer>(
        StyleName(), Anchors{.top = 0, .left = nextTo(_previous), .right = nextTo(_next), .bottom = 0});
    _strip->setDirections(Qt::Horizontal);
    _strip->setLayout(HorizontalLayout{.gap = THUMB_PADDING, .verticalAlign = Align::Center});
    _strip->setPadding(THUMB_PADDING);

    _description = add<Label>(TaveloTheme::POPUP_PHOTO_TITLE_LABEL,
                              Anchors{.left = 10 * SCALE, .right = 10 * SCALE, .bottom = nextTo(bar)});
    _description->setHeight(DESCRIPTION_HEIGHT);
    _description->setFitting(Label::Fitting::Shrink);

    _pager = add<ScrollContainer>(
        StyleName(),
        Anchors{.top = nextTo(header.band()), .left = 0, .right = 0, .bottom = nextTo(bar, DESCRIPTION_HEIGHT)});
    _pager->setDirections(Qt::Horizontal);
    _pager->setSnapToPages(true);
    _pager->setLayout(HorizontalLayout{.verticalAlign = Align::Center});
    // The only call of showPage(), so the title, the description and the highlighted thumbnail
    // change when a scroll completes, not when it starts.
    _pager->addEventListener(Scroller::SCROLL_COMPLETE, this, [this] { showPage(_pager->pageIndex()); });

    // The pages go at once, before the popup has faded.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &PhotoGalleryPopup::clear);
}

void PhotoGalleryPopup::setGallerySize(qreal width, qreal height) {
    // The height is held at 1 or more, because fitted() gives no size at all for an empty box. At
    // a scale of 1, a gallery 768 high leaves 458 for the photo, and one of 310 or less leaves 1.
    _photoBox = QSizeF(width, std::max<qreal>(height - PHOTO_BOX_MARGIN, 1));
    _thumbBox = QSizeF(THUMB_ITEM_WIDTH, (THUMB_ITEM_WIDTH - 2 * THUMB_ITEM_PADDING) * SCALE);
}

void PhotoGalleryPopup::setPhotos(const QJsonArray& photos) {
    clear();
    for (const QJsonValue entry : photos) {
        const QJsonObject photo = entry.toObject();
        const QString reference = photo.value("url").toString();
        // The name joins the generation and the index, as in "gallery/3/0" for the first photo of
        // generation 3. clear() has just raised the generation, so the name cannot clash with one
        // that an earlier gallery is still loading.
        _photos.append({
            .title = photo.value("title").toString(),
            .description = Global::cropText(photo.value("desc").toString(), DESCRIPTION_LENGTH),
            .path = resolveMediaReference(reference),
            // The user's photos are copied scrambled; the book's are stored as they are.
            .scrambled = reference.startsWith('|'),
            .textureName = QString("gallery/%1/%2").arg(_generation).arg(_photos.size()),
        });
        if (!_photos.last().path)
            qCWarning(trace).noquote() << "A photo names no file that may be read:" << reference;
    }
    // With one photo or none, the arrows would lead nowhere and the strip would offer no choice. The bar keeps its
    // place, so that the photo stands where it would in a gallery of several.
    _bar->setVisible(_photos.size() > 1);
    setTitle(_photos.isEmpty() ? QString() : _photos.first().title);
    setPhotoTitle(_photos.isEmpty() ? QString() : _photos.first().description);
    loadNext();
}

void PhotoGalleryPopup::setTitle(const QString& text) {
    _title->setText(text);
}

void PhotoGalleryPopup::setPhotoTitle(const QString& text) {
    _description->setText(text);
}

// Compares proportions to find which side of the box limits the picture. In a box of 300 by 300, a
// picture of 200 by 400 becomes 150 by 300, and one of 400 by 200 becomes 300 by 150. Small
// pictures are enlarged too. An empty picture or box gives an empty size, which also avoids
// dividing by zero.
QSizeF PhotoGalleryPopup::fitted(QSizeF picture, QSizeF box) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const qreal aspect = picture.width() / picture.height();
    if (aspect < box.width() / box.height())
        return {box.height() * aspect, box.height()};
    return {box.width(), box.width() / aspect};
}

void PhotoGalleryPopup::loadNext() {
    if (_loaded >= _photos.size())
        return;
    const Photo& photo = _photos.at(_loaded);
    // Name and generation are captured by value, since clear() may have emptied the list, and with
    // it the photo referred to here, before the bytes arrive.
    const auto arrived = [this, name = photo.textureName, generation = _generation](const QByteArray& bytes) {
        if (generation != _generation)
            return;
        if (bytes.isEmpty()) {
            onLoaded(name, generation);
            return;
        }
        Global::assetManager->enqueueBytes(name, bytes);
        Global::assetManager->loadQueue(this, [=, this](double ratio) {
            if (ratio == 1)
                onLoaded(name, generation);
        });
    };
    // A photo without a path takes the same route with empty bytes, but queued. Called directly,
    // loadNext() and onLoaded() would nest one level deeper for each such photo in a row.
    if (photo.path)
        runInBackground(
            this, [path = *photo.path, scrambled = photo.scrambled] { return readPhoto(path, scrambled); }, arrived);
    else
        QMetaObject::invokeMethod(
            this, [arrived] { arrived({}); }, Qt::QueuedConnection);
}

void PhotoGalleryPopup::onLoaded(const QString& name, int generation) {
    // The gallery was cleared while the asset manager was at work, so clear() came too early to
    // remove this texture and it has to be released here.
    if (generation != _generation) {
        Global::assetManager->removeTexture(name);
        return;
    }
    // Photos load strictly in order, so the one that has arrived is the one at the count, and
    // raising the count points loadNext() at the following one.
    Photo& photo = _photos[_loaded++];
    photo.texture = Global::assetManager->getTexture(name);
    addPage(photo);
    loadNext();
}

void PhotoGalleryPopup::addPage(const Photo& photo) {
    auto* page = _pager->content()->add<LayoutGroup>();
    // The page takes the whole box even if the photo has no texture, so that page indexes keep
    // matching photo indexes.
    page->setSize(_photoBox.width(), _photoBox.height());
    _pages.append(page);
    const QSizeF size = fitted(photo.texture.size(), _photoBox);
    auto* picture = page->add<ImageLoader>(StyleName(), Anchors::center());
    picture->setSource(photo.texture);
    picture->setSize(size.width(), size.height());
    picture->addEventListener(TouchEvent::TOUCH, this, &PhotoGalleryPopup::onPhotoTouch);

    if (_photos.size() <= 1)
        return;
    // An empty thumbnail keeps the place of a photo that could not be read, so that the others lead to their pages.
    const QSizeF thumbSize = photo.texture ? fitted(photo.texture.size(), _thumbBox) : _thumbBox;
    auto* thumb = _strip->content()->add<ImageLoader>();
    thumb->setSource(photo.texture);
    thumb->setSize(thumbSize.width(), thumbSize.height());
    thumb->addEventListener(TouchEvent::TOUCH, this, &PhotoGalleryPopup::onThumbTouch);
    _thumbs.append(thumb);
    // Set again for the whole strip after each arrival, because the user may already have moved on
    // from the first page.
    for (int index = 0; index < _thumbs.size(); ++index)
        _thumbs[index]->setOpacity(index == _pager->pageIndex() ? SELECTED_ALPHA : UNSELECTED_ALPHA);
}

void PhotoGalleryPopup::showPage(int index) {
    if (_photos.size() <= 1 || index < 0 || index >= _photos.size())
        return;
    setTitle(_photos.at(index).title);
    setPhotoTitle(_photos.at(index).description);
    for (int each = 0; each < _thumbs.size(); ++each)
        _thumbs[each]->setOpacity(each == index ? SELECTED_ALPHA : UNSELECTED_ALPHA);
}

void PhotoGalleryPopup::onPhotoTouch(const TouchEvent& event) {
    // A drag ends with a touch as well; while the pager scrolls, that end does not count as a tap.
    if (event.touch().phase != TouchPhase::Ended || _pager->isScrolling())
        return;
    const auto* picture = dynamic_cast<const DisplayObject*>(event.currentTarget());
    // The touch is heard by the picture, whose parent is the page; the page's position in the list
    // is the photo's index.
    const auto page = std::ranges::find(_pages, picture ? picture->displayParent() : nullptr);
    if (page == _pages.end())
        return;
    const Photo& photo = _photos.at(int(page - _pages.begin()));
    if (!photo.texture)
        return;
    _fullView->setSize(stage()->width(), stage()->height());
    _fullView->setTitle(photo.title);
    _fullView->setSource(photo.texture);
    PopUpManager::addPopUp(_fullView);
}

void PhotoGalleryPopup::onThumbTouch(const TouchEvent& event) {
    if (event.touch().phase != TouchPhase::Ended || _strip->isScrolling())
        return;
    const auto thumb = std::ranges::find(_thumbs, event.currentTarget());
    if (const auto index = thumb - _thumbs.begin(); thumb != _thumbs.end())
        _pager->scrollToPage(int(index), SCROLL_SECONDS);
}

// Runs before each new gallery, on closing and again when the popup leaves the stage; a repeated
// call finds empty lists and only raises the generation. Pages and thumbnails are disposed of
// before the textures they show are removed from the asset manager.
void PhotoGalleryPopup::clear() {
    ++_generation;
    for (DisplayObject* shown : std::as_const(_pages))
        shown->dispose();
    for (DisplayObject* shown : std::as_const(_thumbs))
        shown->dispose();
    _pages.clear();
    _thumbs.clear();
    for (const Photo& photo : std::as_const(_photos))
        Global::assetManager->removeTexture(photo.textureName);
    _photos.clear();
    _loaded = 0;
    // Otherwise the next gallery would open at the position where this one was left.
    _pager->setScrollPosition({});
    _strip->setScrollPosition({});
}

void PhotoGalleryPopup::close() {
    clear();
    setTitle({});
    setPhotoTitle({});
    removeFromParentWithAnimation();
}

} // namespace tavelo
