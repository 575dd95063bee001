// Asks before the user's own marks are cleared from the open book, and for one to five stars for the explanation that
// was downloaded last. It raises `SAVE` with a `RatingPayload`, or `CANCEL`, as it starts to close.
#pragma once

#include "popups/book/explanations/ExplanationsPopup.h"

#include <array>

namespace tavelo {

class ToggleButton;

class ExplanationsRatingPopup : public ExplanationsPopup {
    Q_OBJECT

public:
    static constexpr int MAX_STARS = 5;

    ExplanationsRatingPopup();

    /// Who the explanations are from, in the line above the stars.
    const QString& teacher() const { return _teacher; }
    void setTeacher(const QString& teacher);

    int stars() const { return _stars; }

private:
    void onAdded();
    void onStar(int stars);
    /// Star `stars` and those before it are lit, the rest not.
    void light(int stars);

    QString _teacher = " ";
    int _stars = 1;
    Label* _text;
    std::array<ToggleButton*, MAX_STARS> _starBoxes;
};

} // namespace tavelo
