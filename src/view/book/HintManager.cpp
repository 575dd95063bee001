/*
 * Keeps one box and one label for whichever mark is pointed at. `showPopup` fills, sizes and
 * places the box, and `hidePopup` takes it off the container without destroying it.
 */
#include "view/book/HintManager.h"

#include "platform/kit/Label.h"
#include "platform/kit/LayoutGroup.h"
#include "theme/TaveloTheme.h"
#include "utils/HTMLTextParser.h"

namespace tavelo {

HintManager::HintManager(DisplayObject& container)
    : _container(container), _hintGroup(container.make<LayoutGroup>(TaveloTheme::HINT_BG)),
      _hintLabel(_hintGroup->add<Label>(TaveloTheme::HINT_LABEL, Anchors::fill())) {
    // The box lies by the pointer, and must not take the touches meant for the page beneath.
    _hintGroup->setTouchable(false);
    _hintLabel->setPadding(10 * TaveloTheme::scale);
    _hintLabel->setWordWrap(true);
}

void HintManager::showPopup(const AnnotationItemPtr& item, QPointF position) {
    const QString hint = HTMLTextParser::parseHTML(item->hint).trimmed();
    // A hint that is blank once parsed also takes away the box of the mark before.
    if (hint.isEmpty())
        return hidePopup();
    if (!_hintGroup->displayParent())
        _container.addChild(_hintGroup);
    _hintLabel->setText(hint);

    // Half the width always fits on one side of the pointer or the other.
    _hintGroup->setWidth(std::min(_hintLabel->measure().width(), _container.width() / 2));
    // Measured after the width is set, since the wrapping of the text decides the height.
    const QSizeF box = _hintGroup->measure();
    const QPointF pointer = _container.mapFromScene(position);
    // In a container 1000 wide, a box of 300 at x 800 would end at 1100, so it goes to the left
    // and starts at 500.
    const bool fitsRight = pointer.x() + box.width() <= _container.width();
    _hintGroup->setPos(fitsRight ? pointer.x() : pointer.x() - box.width(), pointer.y() - box.height());
}

void HintManager::hidePopup() {
    _hintGroup->removeFromParent();
}

} // namespace tavelo
