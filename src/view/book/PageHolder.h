// One side of the spread: the page image, pushed against the spine, with its shadow, its margin strip, and the layers
// of the pen, the search, the selection and the marks. At the end of a zoom it raises the bubbling `UPDATE_RESIZE`.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "view/book/PageFit.h"

namespace tavelo {

class DrawingHighlightImage;
class DrawingImage;
class DrawingSelectionImage;
class MarkLayer;

class PageHolder : public DisplayObject {
    Q_OBJECT

public:
    explicit PageHolder(Side side);

    /// Shows a display page with all that the model holds for it. Without a texture the page is white.
    void setPage(std::optional<int> page, const Texture& pageTexture);
    // Each takes its part of the page from the model again.
    void restoreAnnotations();
    void restoreDrawings();
    void highlight();

    /// What the tools take their touches from.
    DisplayObject* pageImage() const { return _image; }
    DrawingImage& pen() const { return *_drawingImage; }
    DrawingSelectionImage& selection() const { return *_drawingSelectionImage; }
    MarkLayer& marks() const { return *_marks; }

    /// The shadow of the spine and the margin strip.
    void setUseShadowAndRuler(bool use);

    void setPageMode(PageMode mode);
    /// Moves the page from `start` to where its box and its mode put it.
    void animatePage(const QRectF& start);
    void stopAnimating();
    bool animating() const { return _zoom.isRunning(); }

    /// Where the page is, and where it comes to rest.
    QRectF pageRect() const;
    QRectF restingRect() const;

protected:
    void layout() override;

private:
    const Side _side;
    PageMode _pageMode = PageMode::PAGE_MODE_TWO;
    std::optional<int> _page;

    Tween _zoom;
    QRectF _zoomStart;
    qreal _zoomProgress = 1;

    Image* _image;
    Image* _shadowImage;
    Image* _rulerImage;
    /// Holds the three layers that work in the page space.
    DisplayObject* _pageSpace;
    DrawingImage* _drawingImage;
    DrawingHighlightImage* _drawingHighlightImage;
    DrawingSelectionImage* _drawingSelectionImage;
    MarkLayer* _marks;
};

} // namespace tavelo
