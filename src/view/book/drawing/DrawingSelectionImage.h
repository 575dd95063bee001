// The selection of printed text: a drag paints every character that its rectangle touches. Its events bubble:
// `BEGIN_SELECTION` when a drag begins, and `STOP_SELECTION`, with a `SelectionPayload` when the drag is let go and
// without one when it or the tool ends in any other way.
#pragma once

#include "model/SelectionItem.h"
#include "view/book/drawing/ToolLayer.h"

namespace tavelo {

class CharacterPaint;

class DrawingSelectionImage : public ToolLayer {
    Q_OBJECT

public:
    static constexpr QRgb SELECT_COLOR = 0xFF39B4;
    static constexpr float SELECT_ALPHA = 0.5F;

    DrawingSelectionImage();

    /// Takes the characters of this display page, with none of them painted.
    void setPage(std::optional<int> page);

    void startSelectionDrawing(DisplayObject* target);
    /// A touch on the target then wipes the paint.
    void startUnSelectionDrawing(DisplayObject* target);
    void stopSelectionDrawing() { stop(); }

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(std::optional<QPointF> point) override;

private:
    SelectionItem _table;
    bool _selects = false;
    QPointF _beginPoint;
    QString _text;
    CharacterPaint* _paint;
};

} // namespace tavelo
