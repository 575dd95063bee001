#include "popups/book/QuizPopup.h"

#include "platform/system/Window.h"
#include "popups/book/PopupHeader.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

QuizPopup::QuizPopup() {
    const PopupHeader header(*this);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &QuizPopup::removeFromParentWithAnimation);
    _title = header.title();
    _content = add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG,
                                Anchors{.top = nextTo(header.band()), .left = 0, .right = 0, .bottom = 0});

    addEventListener(Event::ADDED_TO_STAGE, this, &QuizPopup::onAdded);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &QuizPopup::onRemoved);
    _movieClip.addEventListener(Event::COMPLETE, this, &QuizPopup::placeMovie);
    // The popup is centred by its parent, which moves it without laying it out again.
    connect(this, &QGraphicsObject::xChanged, this, &QuizPopup::placeMovie);
    connect(this, &QGraphicsObject::yChanged, this, &QuizPopup::placeMovie);
}

void QuizPopup::layout() {
    BaseAnimatedPopup::layout();
    placeMovie();
}

void QuizPopup::onAdded() {
    const QJsonObject actions = _item ? _item->actions : QJsonObject();
    _title->setText(actions.value("caption").toString());
    _movieClip.setMc(actions.value("resourceContent").toString());
    _movieClip.addToStage(Window::current());
    placeMovie();
}

void QuizPopup::onRemoved() {
    _movieClip.removeFromStage(Window::current());
}

void QuizPopup::placeMovie() {
    const DisplayObject* parent = displayParent();
    if (!stage() || !parent)
        return;
    // Growing in scales the popup, but not its children: the room's place at the full scale is the popup's own
    // position plus the room's.
    const QRectF room = parent->mapRectToScene(QRectF(pos() + _content->pos(), _content->size()));
    _movieClip.updatePosition(room.x(), room.y(), room.width(), room.height());
}

} // namespace tavelo
