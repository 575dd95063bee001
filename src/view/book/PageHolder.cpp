/*
 * Stacks the layers of one page and keeps them in step with the page image. `setPage` hands the
 * page number to the layers and the picture to the image, and the size of that picture gives the
 * page its proportions. `layout` then takes the current rectangle from `pageRect` and puts the
 * image, shadow, ruler and layers on it. A zoom changes nothing but the progress that `pageRect`
 * reads, so the layers follow it without knowing of it.
 */
#include "view/book/PageHolder.h"

#include "events/TaveloEvent.h"
#include "platform/system/Window.h"
#include "utils/Global.h"
#include "view/book/display/MarkLayer.h"
#include "view/book/drawing/DrawingHighlightImage.h"
#include "view/book/drawing/DrawingImage.h"
#include "view/book/drawing/DrawingSelectionImage.h"

namespace tavelo {
namespace {

constexpr QSizeF PAGE_SPACE(Global::PAGE_WIDTH, Global::PAGE_HEIGHT);
/// The shadow's width for each unit of the page's height.
constexpr qreal SHADOW_ASPECT = 0.0913818722139673;
constexpr double ZOOM_SECONDS = 0.5;

Texture sideTexture(const QString& name, Side side) {
    return TaveloTheme::texture(name + (side == Side::Left ? "_left" : "_right"));
}

/// Lays `layer`, which keeps its own units, over `box`.
void stretch(DisplayObject& layer, const QRectF& box) {
    layer.setPos(box.topLeft());
    // A layer 1000 units wide over a box of 500 gets a scale of 0.5. Its contents keep their
    // coordinates whatever the size of the page, but its own width and height must not be zero.
    layer.setTransform(QTransform::fromScale(box.width() / layer.width(), box.height() / layer.height()));
}

} // namespace

PageHolder::PageHolder(Side side)
    : _side(side), _image(add<Image>()),
      _shadowImage(add<Image>(Skin::threeSlice(sideTexture("page_shadow", side), 2, 4, Qt::Vertical))),
      _rulerImage(add<Image>(sideTexture("page_ruler", side))), _pageSpace(add<DisplayObject>()),
      _drawingImage(_pageSpace->add<DrawingImage>(PAGE_SPACE.width(), PAGE_SPACE.height())),
      _drawingHighlightImage(_pageSpace->add<DrawingHighlightImage>()),
      _drawingSelectionImage(_pageSpace->add<DrawingSelectionImage>()), _marks(add<MarkLayer>(side, *_image)) {
    _shadowImage->setTouchable(false);
    _pageSpace->setSize(PAGE_SPACE.width(), PAGE_SPACE.height());
    // Starts as a white page without a number, so that the layers have a size before the first
    // `layout`.
    setPage(std::nullopt, {});
}

void PageHolder::setPage(std::optional<int> page, const Texture& pageTexture) {
    _page = page;
    _image->setSkin(pageTexture ? pageTexture : Texture::fromColor({1, 1}, Qt::white));
    const QSizeF textureSize = pageTexture ? pageTexture.size() : PAGE_SPACE;
    // The marks work in the units of the picture. `restingRect` reads this size too, so it has to
    // be set even for a page without a texture.
    _marks->setSize(textureSize.width(), textureSize.height());

    _drawingSelectionImage->setPage(page);
    restoreAnnotations();
    restoreDrawings();
    highlight();
    invalidateSize();
}

void PageHolder::restoreAnnotations() {
    _marks->placeAnnotation(_page);
}

void PageHolder::restoreDrawings() {
    _drawingImage->setPage(_page);
}

void PageHolder::highlight() {
    _drawingHighlightImage->select(_page);
}

void PageHolder::setUseShadowAndRuler(bool use) {
    _shadowImage->setVisible(use);
    _rulerImage->setVisible(use);
}

void PageHolder::setPageMode(PageMode mode) {
    _pageMode = mode;
    invalidateSize();
}

void PageHolder::animatePage(const QRectF& start) {
    // `pageRect` blends from this rectangle, which has to be in the holder's own coordinates, like
    // `restingRect`.
    _zoomStart = start;
    _zoom.start(
        ZOOM_SECONDS, QEasingCurve::InCubic,
        [this](qreal t) {
            _zoomProgress = t;
            invalidateLayout();
        },
        [this] { dispatchEvent(Event(TaveloEvent::UPDATE_RESIZE, Bubbles::Yes)); });
}

void PageHolder::stopAnimating() {
    _zoom.stop();
    // A progress of 1 leaves nothing of the start rectangle, so the page stands at its resting
    // place with the next layout.
    _zoomProgress = 1;
    invalidateLayout();
}

QRectF PageHolder::pageRect() const {
    const QRectF end = restingRect();
    // The share of the way still to go. With the page to rest at x 0 after a start at 400, a
    // progress of 0.25 leaves 0.75 and puts it at 300. The resting place is worked out anew each
    // time, so a resize during the zoom is followed.
    const qreal left = 1 - _zoomProgress;
    return {end.topLeft() + (_zoomStart.topLeft() - end.topLeft()) * left,
            end.size() + (_zoomStart.size() - end.size()) * left};
}

QRectF PageHolder::restingRect() const {
    const QSizeF page = PageFit{size(), _pageMode, Window::current().devicePixelRatio()}.sizeFor(_marks->size());
    if (_pageMode == PageMode::PAGE_MODE_ONE)
        return {{}, page};
    // The spine is the right edge of the left box and the left edge of the right one. In a box 600
    // wide, a page of 500 stands at x 100 on the left side and at 0 on the right.
    return {QPointF(_side == Side::Left ? width() - page.width() : 0, (height() - page.height()) / 2), page};
}

void PageHolder::layout() {
    const QRectF page = pageRect();
    const bool isLeft = _side == Side::Left;
    const qreal shadowWidth = page.height() * SHADOW_ASPECT;
    const qreal rulerWidth = _rulerImage->skin().size().width();

    _image->arrange(page);
    // The shadow lies on the page, along the spine, and grows with the page's height: about 91
    // wide for a height of 1000.
    _shadowImage->arrange({isLeft ? page.right() - shadowWidth : page.left(), page.top(), shadowWidth, page.height()});
    // The ruler lies outside the page, beyond its outer edge, and keeps the width of its picture.
    _rulerImage->arrange({isLeft ? page.left() - rulerWidth : page.right(), page.top(), rulerWidth, page.height()});
    stretch(*_pageSpace, page);
    stretch(*_marks, page);
}

} // namespace tavelo
