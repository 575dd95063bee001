// The marks of one page, the book's and the user's, and the placing of a new one. It lies over the page image and is
// scaled with it: its units are the pixels of the page's texture, and the margin lies just outside its box.
//
// Its events bubble: `SHOW_HINT`, `HIDE_HINT` and the cursor's; `DO_ACTION` and `DELETE_ANNOTATION` for a margin mark
// that is tapped or dragged off; and `ADD_ANNOTATION_COMPLETE` when a new mark has been put down.
#pragma once

#include "platform/display/Touch.h"
#include "view/book/display/AnnotationImages.h"

namespace tavelo {

class MarkLayer : public DisplayObject {
    Q_OBJECT

public:
    /// A new mark follows the pointer over `pageImage`.
    MarkLayer(Side side, DisplayObject& pageImage);

    /// Shows the marks that the model now holds for this display page, in place of any others.
    void placeAnnotation(std::optional<int> page);
    void removeAnnotationItem(const AnnotationItemPtr& item);
    /// 2 in tablet mode. The margin marks keep their size.
    void setAnnotationsSizeScale(qreal factor);
    /// Whether the user's own marks are shown beside the book's. A downloaded explanation's marks are the user's.
    void setShowsUserAnnotations(bool shows);

    /// From now on a press on the page puts a mark of that type down, if the page can hold one.
    void placeNewAnnotation(int type);
    /// Puts a note down at a point of the stage, or as near to it as the page reaches.
    void addNewAnnotationDirectly(QPointF position, const QString& text);
    /// Stops following the pointer. A mark that has been put down stays.
    void stopNewAnnotation();
    /// Stops following the pointer, and takes the new mark away.
    void stopPlaceAnnotation();
    /// Gives the mark that has been put down its record, and stores that among the user's marks.
    void completeAnnotationPlacement(const AnnotationItemPtr& item);

private:
    struct Mark {
        BaseAnnotation* icon;
        BaseAnnotationRuler* ruler;
    };

    template <class Icon, class Ruler>
    void addMark(const AnnotationItemPtr& item);
    void dispose(const Mark& mark);
    void sizeIcon(BaseAnnotation& icon) const;
    void onMarkTouch(const TouchEvent& event);
    void onPointerLeft();

    bool holdsMarks() const;
    void onPageTouch(const TouchEvent& event);
    void putDown(QPointF position, const std::optional<QString>& text);

    const Side _side;
    DisplayObject& _pageImage;
    std::optional<int> _page;
    QList<Mark> _marks;
    qreal _annotationsSizeScale = 1;
    bool _showsUserAnnotations = true;

    BaseAnnotation* _newAnnotationImage = nullptr;
    int _annotationType = 0;
    /// Where the new mark was put down. The page can still turn before its form is answered.
    int _newAnnotationPage = 0;
};

} // namespace tavelo
