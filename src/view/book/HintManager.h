// The small box beside the pointer that shows the hint of the mark under it.
#pragma once

#include "model/AnnotationItem.h"

#include <QPointF>

namespace tavelo {

class DisplayObject;
class Label;
class LayoutGroup;

class HintManager {
public:
    /// `container` owns the box, and shows it.
    explicit HintManager(DisplayObject& container);

    /// `position` is a point of the stage. A mark without a hint gets no box.
    void showPopup(const AnnotationItemPtr& item, QPointF position);
    void hidePopup();

private:
    DisplayObject& _container;
    LayoutGroup* _hintGroup;
    Label* _hintLabel;
};

} // namespace tavelo
