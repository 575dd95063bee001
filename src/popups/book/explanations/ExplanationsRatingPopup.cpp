/*
 * Shows a row of stars that works as one value from 1 to `MAX_STARS`. `_stars` holds that value
 * and the boxes merely display it; `light` sets both, so other code should not change one without
 * the other. A tap goes through `onStar` to `light`, and the save button sends `_stars`.
 */
#include "popups/book/explanations/ExplanationsRatingPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "platform/kit/ToggleButton.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal MARGIN = 40 * SCALE;
constexpr qreal HEADER_MARGIN = 20 * SCALE;
constexpr qreal STAR_GAP = 30 * SCALE;
/// The stars are drawn small, but a finger needs more.
constexpr QSizeF STAR_TOUCH_SIZE = QSizeF(70, 70) * SCALE;

} // namespace

ExplanationsRatingPopup::ExplanationsRatingPopup() : ExplanationsPopup({}) {
    // The header holds two lines here, and the close button keeps to its corner.
    closeButton()->setAnchors({.top = HEADER_MARGIN, .right = HEADER_MARGIN});
    // The title moves from the middle of the header to its top, which leaves room for the info
    // line anchored beneath it.
    titleLabel()->setAnchors({.top = HEADER_MARGIN, .left = 0, .right = nextTo(closeButton())});
    auto* info = header()->add<Label>(
        TaveloTheme::POPUP_EXPLANATIONS_INFO_LABEL,
        Anchors{.top = nextTo(titleLabel()), .left = 0, .right = nextTo(closeButton()), .bottom = HEADER_MARGIN});
    info->setPadding({15 * SCALE, 5 * SCALE, 15 * SCALE, 0});
    info->setWordWrap(true);
    info->setText(Localization::getWord("explanations_rating_info"));

    _text = add<Label>(TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL,
                       Anchors{.top = nextTo(header(), MARGIN), .left = MARGIN, .right = MARGIN});
    _text->setWordWrap(true);
    // Fills the line with the starting value of `_teacher`, so that it has a text before anyone
    // names a teacher. `_text` must exist by now.
    setTeacher(_teacher);

    auto* stars = add<LayoutGroup>(StyleName(), Anchors{.top = nextTo(_text, MARGIN), .centerX = 0});
    stars->setLayout(HorizontalLayout{.gap = STAR_GAP, .verticalAlign = Align::Center});
    // Stars count from 1 and the array from 0, hence `star - 1`. The handler captures `star` by
    // value, as the loop variable is gone when a tap comes.
    for (int star = 1; star <= MAX_STARS; ++star) {
        ToggleButton* box = _starBoxes[size_t(star - 1)] =
            stars->add<ToggleButton>(TaveloTheme::POPUP_EXPLANATIONS_RATE_CHECKBOX);
        box->setMinimumTouchSize(STAR_TOUCH_SIZE);
        box->addEventListener(Event::TRIGGERED, this, [this, star] { onStar(star); });
    }

    auto* save = add<Button>(TaveloTheme::POPUP_EXPLANATIONS_OK_BUTTON, Anchors{.bottom = MARGIN, .centerX = 0});
    save->setLabel(Localization::getWord("explanations_add_save"));
    save->addEventListener(Event::TRIGGERED, this, [this] {
        removeFromParentWithAnimation();
        dispatchEvent(TaveloEvent(TaveloEvent::SAVE, RatingPayload{_stars}));
    });

    // Runs each time the popup joins the stage, so a popup shown again starts at one star and with
    // the current book title.
    addEventListener(Event::ADDED_TO_STAGE, this, &ExplanationsRatingPopup::onAdded);
}

void ExplanationsRatingPopup::setTeacher(const QString& teacher) {
    _teacher = teacher;
    _text->setText(Localization::getWord("explanations_rating_text", _teacher));
}

void ExplanationsRatingPopup::onAdded() {
    titleLabel()->setText(Global::BOOK_TITLE);
    light(1);
}

void ExplanationsRatingPopup::onStar(int stars) {
    // A tap on star 3 lights 1 to 3 and stores 3; star 3 is then switched off and its own flip
    // switches it on. The result is the same if it was lit before, so a tap never leaves fewer
    // stars lit than `_stars` says.
    light(stars);
    // A star flips itself after it has raised `TRIGGERED`, so the one that was tapped is left for that flip to light.
    _starBoxes[size_t(stars - 1)]->setSelected(false);
}

void ExplanationsRatingPopup::light(int stars) {
    _stars = stars;
    for (int star = 1; star <= MAX_STARS; ++star)
        _starBoxes[size_t(star - 1)]->setSelected(star <= stars);
}

} // namespace tavelo
