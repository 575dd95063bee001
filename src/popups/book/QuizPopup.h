// The popup of a quiz mark: a header with the mark's caption and a close button, and below it the room where the quiz
// movie plays. The movie lies over the window, not in the display tree, so the popup keeps it over that room for as
// long as it is on the stage, and ends it when it leaves.
#pragma once

#include "model/AnnotationItem.h"
#include "popups/base/BaseAnimatedPopup.h"
#include "utils/QuizMovieClip.h"

namespace tavelo {

class Label;

class QuizPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    QuizPopup();

    /// The popup reads the mark when it joins the stage.
    void setItem(AnnotationItemPtr item) { _item = std::move(item); }

    QuizMovieClip& movieClip() { return _movieClip; }

protected:
    void layout() override;

private:
    void onAdded();
    void onRemoved();
    /// Over the content area as it stands once the popup has grown in.
    void placeMovie();

    AnnotationItemPtr _item;
    Label* _title;
    LayoutGroup* _content;
    QuizMovieClip _movieClip;
};

} // namespace tavelo
