/*
 * Builds an icon and a margin tab for each accepted record of the page, and turns touches on them
 * into bubbling events. Beside that, one new mark can be under way: `placeNewAnnotation` lets an
 * icon follow the pointer, `putDown` notes its page and announces it, and then
 * `completeAnnotationPlacement` stores its record or `stopPlaceAnnotation` drops it. The listener
 * on the page image must go before that icon does, because `onPageTouch` uses the icon unchecked.
 */
#include "view/book/display/MarkLayer.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "model/Annotation.h"
#include "platform/display/Stage.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

namespace tavelo {

MarkLayer::MarkLayer(Side side, DisplayObject& pageImage) : _side(side), _pageImage(pageImage) {
    addEventListener(TouchEvent::TOUCH, this, &MarkLayer::onMarkTouch);
}

void MarkLayer::placeAnnotation(std::optional<int> page) {
    // The list is emptied first, so a listener that answers an event sent by `dispose` finds no
    // disposed mark in it.
    for (const Mark& mark : std::exchange(_marks, {}))
        dispose(mark);
    // Another page only hides the new mark, so its form can still be completed. Placing the same
    // page again leaves it in view.
    if (std::exchange(_page, page) != page && _newAnnotationImage)
        _newAnnotationImage->hide();
    if (!holdsMarks())
        return;

    if (const size_t file = Global::fileIndexOf(*page); file < Global::annotations.size()) {
        for (const AnnotationItemPtr& item : Global::annotations[file].items)
            addMark<AnnotationImage, AnnotationRulerImage>(item);
    }
    if (!_showsUserAnnotations)
        return;
    // Display pages count from 1 and this list from 0: page 5 is at index 4. The book's marks
    // above go by file index instead.
    for (const AnnotationItemPtr& item : Global::userAnnotations.at(size_t(*page - 1)).items)
        addMark<AnnotationMagentaImage, AnnotationMagentaRulerImage>(item);
}

void MarkLayer::removeAnnotationItem(const AnnotationItemPtr& item) {
    const auto mark = std::ranges::find(_marks, item, [](const Mark& each) { return each.icon->item; });
    if (mark != _marks.end())
        dispose(_marks.takeAt(mark - _marks.begin()));
}

void MarkLayer::setAnnotationsSizeScale(qreal factor) {
    _annotationsSizeScale = factor;
    for (const Mark& mark : std::as_const(_marks))
        sizeIcon(*mark.icon);
}

void MarkLayer::setShowsUserAnnotations(bool shows) {
    if (std::exchange(_showsUserAnnotations, shows) != shows)
        placeAnnotation(_page);
}

void MarkLayer::placeNewAnnotation(int type) {
    // Clears an earlier placing, so there is one new icon and one listener at most.
    stopPlaceAnnotation();
    _annotationType = type;
    _newAnnotationImage = add<AnnotationMagentaImage>(type);
    _newAnnotationImage->hide();
    // The icon lies under the pointer and would otherwise take the touches meant for the page
    // image.
    _newAnnotationImage->setTouchable(false);
    sizeIcon(*_newAnnotationImage);
    _pageImage.addEventListener(TouchEvent::TOUCH, this, &MarkLayer::onPageTouch);
}

void MarkLayer::addNewAnnotationDirectly(QPointF position, const QString& text) {
    if (!holdsMarks())
        return;
    placeNewAnnotation(Annotation::TYPE_NOTE);
    _newAnnotationImage->show();
    const QPointF point = mapFromScene(position);
    // `std::clamp` needs an upper bound that is not below the lower, hence at least 0. On a page
    // 800 wide with an icon of 60, x = 790 becomes 740.
    const QSizeF room = (size() - _newAnnotationImage->size()).expandedTo({0, 0});
    putDown({std::clamp<qreal>(point.x(), 0, room.width()), std::clamp<qreal>(point.y(), 0, room.height())}, text);
}

void MarkLayer::stopNewAnnotation() {
    _pageImage.removeEventListeners(this);
}

void MarkLayer::stopPlaceAnnotation() {
    stopNewAnnotation();
    if (BaseAnnotation* icon = std::exchange(_newAnnotationImage, nullptr))
        icon->dispose();
}

// Needs a mark that has been put down. The record goes to the page noted then: put down on page 4
// and answered on page 6, it is stored for 4 and not drawn now.
void MarkLayer::completeAnnotationPlacement(const AnnotationItemPtr& item) {
    stopPlaceAnnotation();
    item->page = _newAnnotationPage;
    Global::addUserAnnotationToPage(item->page, item);
    if (item->page == _page)
        addMark<AnnotationMagentaImage, AnnotationMagentaRulerImage>(item);
}

template <class Icon, class Ruler>
void MarkLayer::addMark(const AnnotationItemPtr& item) {
    // A file from someone else may hold any type and any place.
    const bool isNearThePage = std::abs(item->x) < 2 && std::abs(item->y) < 2;
    // Positions are fractions of the page, so marks somewhat outside it are still accepted. A NaN
    // fails the comparison and is refused too.
    if (!Icon::getAnnotationTexture(item->type) || !isNearThePage)
        return;

    const Mark mark{add<Icon>(item->type), add<Ruler>(item->type, _side)};
    mark.icon->item = mark.ruler->item = item;
    sizeIcon(*mark.icon);
    mark.icon->setPos(item->x * width(), item->y * height());
    // The tab lies just outside the page and is centred on the icon, whose size and position must
    // therefore be set by now. An icon at y = 100, 60 high, puts a tab of 20 at 120.
    mark.ruler->setPos(_side == Side::Left ? -mark.ruler->width() : width(),
                       mark.icon->y() + (mark.icon->height() - mark.ruler->height()) / 2);
    _marks.append(mark);
}

void MarkLayer::dispose(const Mark& mark) {
    // It could not tell of that itself any more.
    const DisplayObject* hovered = stage() ? stage()->touches().hovered() : nullptr;
    // Without this the hand cursor and the hint would outlast the mark.
    if (hovered == mark.icon || hovered == mark.ruler)
        onPointerLeft();
    mark.icon->dispose();
    mark.ruler->dispose();
}

void MarkLayer::sizeIcon(BaseAnnotation& icon) const {
    // Starts from the texture's size and not the icon's current one, so repeated calls do not add
    // up.
    const QSizeF size = icon.skin().size() * TaveloTheme::scale * _annotationsSizeScale;
    icon.setSize(size.width(), size.height());
}

// Icons and tabs share the cursor and hint handling, but only tabs raise an action here. The icon
// being placed has no item, and cannot get here because it is not touchable.
void MarkLayer::onMarkTouch(const TouchEvent& event) {
    const auto* image = dynamic_cast<const MarkImage*>(event.target());
    if (!image)
        return;
    const Touch& touch = event.touch();

    if (touch.phase == TouchPhase::Hover) {
        dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_HAND, Bubbles::Yes));
        dispatchEvent(TaveloEvent(TaveloEvent::SHOW_HINT, HintPayload{image->item, touch.position}, Bubbles::Yes));
    } else if (touch.phase == TouchPhase::Left) {
        onPointerLeft();
    } else if (touch.phase == TouchPhase::Ended) {
        dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_DEFAULT, Bubbles::Yes));
        // An icon's action waits for a possible second tap, and is the page view's to raise.
        if (qobject_cast<const BaseAnnotationRuler*>(image)) {
            // The tab is narrower than a fingertip: a tap that slips over its edge must not delete the mark.
            const bool isTap = touch.isTap() || image->contains(image->mapFromScene(touch.position));
            dispatchEvent(TaveloEvent(isTap ? TaveloEvent::DO_ACTION : TaveloEvent::DELETE_ANNOTATION,
                                      MarkPayload{image->item}, Bubbles::Yes));
        }
        dispatchEvent(Event(TaveloEvent::HIDE_HINT, Bubbles::Yes));
    }
}

void MarkLayer::onPointerLeft() {
    dispatchEvent(Event(TaveloEvent::CHANGE_CURSOR_PREVIOUS, Bubbles::Yes));
    dispatchEvent(Event(TaveloEvent::HIDE_HINT, Bubbles::Yes));
}

// `putDown` reads `_page` unchecked, so both of its callers ask this first.
bool MarkLayer::holdsMarks() const {
    return _page && Global::isInnerPage(*_page);
}

void MarkLayer::onPageTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::Left || !holdsMarks()) {
        _newAnnotationImage->hide();
    } else if (touch.phase == TouchPhase::Hover) {
        _newAnnotationImage->setPos(mapFromScene(touch.position));
        _newAnnotationImage->show();
    } else if (touch.phase == TouchPhase::Began) {
        putDown(mapFromScene(touch.position), std::nullopt);
    }
}

// Sends the place as fractions: x = 400 on a page 800 wide is 0.5. In the payload `page` is the
// side, and `pageNumber` the display page. The pointer is still followed afterwards, until one of
// the stop methods is called.
void MarkLayer::putDown(QPointF position, const std::optional<QString>& text) {
    _newAnnotationImage->setPos(position);
    _newAnnotationPage = *_page;
    const PlacementPayload placement{
        .type = _annotationType,
        .x = position.x() / width(),
        .y = position.y() / height(),
        .page = _side,
        .pageNumber = *_page,
        .text = text,
    };
    dispatchEvent(TaveloEvent(TaveloEvent::ADD_ANNOTATION_COMPLETE, placement, Bubbles::Yes));
}

} // namespace tavelo
