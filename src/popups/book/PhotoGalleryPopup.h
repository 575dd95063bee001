// The photos of a gallery mark, one to a page, with their titles and descriptions. The user pages with the buttons,
// by dragging or through a strip of thumbnails, and a tap on a photo shows it over the whole stage to draw on. A
// gallery of one photo has no arrows and no strip.
//
// Photos load one after the other, so that the first can be seen while the rest are on their way. Each is held in the
// asset cache under a name of the gallery's own, since photo files are often named like pages ("3.jpg"), and all are
// released when the gallery closes. A photo that cannot be read keeps its place as an empty page.
#pragma once

#include "platform/display/Texture.h"
#include "popups/base/BaseAnimatedPopup.h"

#include <QJsonArray>

namespace tavelo {

class Button;
class ImageLoader;
class Label;
class PhotoFullPopup;
class ScrollContainer;
class TouchEvent;

class PhotoGalleryPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    static constexpr qreal SELECTED_ALPHA = 1;
    static constexpr qreal UNSELECTED_ALPHA = 0.6;
    /// In pixels, whatever the scale.
    static constexpr qreal THUMB_ITEM_WIDTH = 120;
    /// In design units.
    static constexpr qreal THUMB_ITEM_PADDING = 10;
    static constexpr int DESCRIPTION_LENGTH = 100;
    static constexpr double SCROLL_SECONDS = 0.5;

    PhotoGalleryPopup();

    /// Sets the boxes that the photos and the thumbnails are fitted into.
    void setGallerySize(qreal width, qreal height);
    /// Each entry has the media reference `url`, a `title` and a `desc`. Call it once the popup is shown.
    void setPhotos(const QJsonArray& photos);

    void setTitle(const QString& text);
    void setPhotoTitle(const QString& text);
    /// Whether photos are still on their way.
    bool isLoading() const { return _loaded < _photos.size(); }

    /// The size that a picture takes in a box: as large as fits, with its proportions.
    static QSizeF fitted(QSizeF picture, QSizeF box);

private:
    struct Photo {
        QString title;
        QString description;
        /// Nothing where the reference leads nowhere.
        std::optional<QString> path;
        bool scrambled;
        QString textureName;
        Texture texture{};
    };

    void loadNext();
    void onLoaded(const QString& name, int generation);
    void addPage(const Photo& photo);
    void showPage(int index);
    void onPhotoTouch(const TouchEvent& event);
    void onThumbTouch(const TouchEvent& event);
    void clear();
    void close();

    QSizeF _photoBox;
    QSizeF _thumbBox;

    QList<Photo> _photos;
    /// The photos that have arrived, and the next to load.
    int _loaded = 0;
    /// Tells the photos of a gallery from those of one that was closed while they loaded.
    int _generation = 0;

    Label* _title;
    Label* _description;
    ScrollContainer* _pager;
    ScrollContainer* _strip;
    /// The arrows and the strip.
    LayoutGroup* _bar;
    Button* _previous;
    Button* _next;
    /// Each holds its photo, centred.
    QList<LayoutGroup*> _pages;
    QList<ImageLoader*> _thumbs;
    PhotoFullPopup* _fullView;
};

} // namespace tavelo
