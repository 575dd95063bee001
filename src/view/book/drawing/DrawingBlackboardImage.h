// The pen layer of the blackboard. It keeps nothing: it is wiped when it leaves the stage.
#pragma once

#include "view/book/drawing/PenLayer.h"

namespace tavelo {

class DrawingBlackboardImage : public PenLayer {
    Q_OBJECT

public:
    static constexpr double DRAW_BRUSH_SIZE_SMALL = 4;

    DrawingBlackboardImage(qreal drawingWidth, qreal drawingHeight)
        : PenLayer({drawingWidth, drawingHeight}, DRAW_BRUSH_SIZE_SMALL, Cursor::Usual) {
        addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { showLines({}); });
    }
};

} // namespace tavelo
