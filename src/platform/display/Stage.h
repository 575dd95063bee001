// The root of the display tree. It is as large as the window, runs the layout before each frame, and routes input.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchRouter.h"

namespace tavelo {

class Stage : public DisplayObject {
    Q_OBJECT

public:
    enum class FocusDirection { Next, Previous };

    Stage();
    ~Stage() override;

    /// Takes the window's size and raises `Event::RESIZE`.
    void setStageSize(QSizeF size);
    /// Runs the layouts that are due.
    void validateNow();
    /// What a touch at `position` would reach; the stage itself where there is nothing else.
    DisplayObject* objectAt(QPointF position);

    TouchRouter& touches() { return _touches; }

    /// Takes the keyboard focus from the text editor that has it.
    void clearTextFocus();
    /// Moves the focus among the editors that a touch could reach, so never to one behind a modal overlay.
    void moveTextFocus(FocusDirection direction);
    /// Gives the focus to the first editor of `form`, in the order in which it was built, that can be typed into. For
    /// a form that is there to be typed into, as it is shown: it may still be growing in, or not yet have its size.
    void focusFirstTextEditor(DisplayObject& form);

signals:
    /// For every object that comes under the stage, before its `Event::ADDED_TO_STAGE`.
    void objectJoined(tavelo::DisplayObject* object);

protected:
    bool catchesTouch(QPointF) const override { return true; }

private:
    friend class DisplayObject;

    void scheduleValidation();

    TouchRouter _touches{*this};
    bool _validationScheduled = false;
};

} // namespace tavelo
