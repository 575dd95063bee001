/*
 * Builds the form from top to bottom, each part anchored below the one before it. Three separate
 * check boxes act as a single choice of who may see the marks: `choose` switches the others off,
 * and `sharing` reads the result back. The boxes and text fields are themselves the state, with no
 * copy kept beside them. `clear` sets their starting values whenever the popup joins the stage,
 * and `onUpload` collects them into one payload.
 */
#include "popups/book/explanations/ExplanationsUploadPopup.h"

#include "enum/SharingType.h"
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/Stage.h"
#include "platform/kit/Label.h"
#include "platform/kit/TextInput.h"
#include "platform/kit/ToggleButton.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal MARGIN = 40 * SCALE;
constexpr qreal GAP = 10 * SCALE;
constexpr qreal SECTION_GAP = 24 * SCALE;
/// In pixels: room for three or four lines whatever the scale.
constexpr qreal DESCRIPTION_HEIGHT = 120;

Label* addLabel(LayoutGroup& parent, StyleName style, const QString& word, Anchors anchors = {}) {
    auto* label = parent.add<Label>(style, std::move(anchors));
    label->setText(Localization::getWord(word));
    return label;
}

/// A check box with its caption after it.
ToggleButton* addCheckBox(LayoutGroup& parent, const QString& word, Anchors anchors) {
    // The box is returned but the row is what `anchors` places. A caller that wants to put
    // something below has to go through the box's `displayParent()`.
    auto* row = parent.add<LayoutGroup>(StyleName(), std::move(anchors));
    row->setLayout(HorizontalLayout{.gap = GAP * 2, .verticalAlign = Align::Center});
    auto* box = row->add<ToggleButton>(TaveloTheme::POPUP_EXPLANATIONS_BIG_CHECKBOX);
    addLabel(*row, TaveloTheme::FILTER_TYPE_LABEL, word);
    return box;
}

} // namespace

ExplanationsUploadPopup::ExplanationsUploadPopup()
    : ExplanationsPopup(Localization::getWord("explanations_upload_title")) {
    // Full width between the margins, under `above`. A caption uses the wider `SECTION_GAP` to
    // part from the section before it, and its field the narrow `GAP` to stay close.
    const auto below = [](DisplayObject* above, qreal gap) {
        return Anchors{.top = nextTo(above, gap), .left = MARGIN, .right = MARGIN};
    };

    Label* caption = addLabel(*this, TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL, "explanations_upload_name",
                              below(header(), SECTION_GAP));
    _name = add<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_LINE_INPUT, below(caption, GAP));

    caption = addLabel(*this, TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL, "explanations_upload_description",
                       below(_name, SECTION_GAP));
    _description = add<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_MULTI_LINE_INPUT, below(caption, GAP));
    _description->setHeight(DESCRIPTION_HEIGHT);

    _includeMarks = addCheckBox(*this, "explanations_upload_include_marks",
                                Anchors{.top = nextTo(_description, SECTION_GAP), .left = MARGIN});
    caption = addLabel(*this, TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL, "explanations_upload_share",
                       below(_includeMarks->displayParent(), SECTION_GAP));
    auto* sharingRow = add<LayoutGroup>(StyleName(), below(caption, GAP));
    // Pairs each box with the value it stands for, so that clearing, choosing and reading can all
    // loop over the same array.
    _sharing = {{
        {addCheckBox(*sharingRow, "explanations_upload_share_private", Anchors{.left = 0}), SharingType::ME},
        {addCheckBox(*sharingRow, "explanations_upload_share_my_classes", Anchors{.centerX = 0}), SharingType::SCHOOL},
        {addCheckBox(*sharingRow, "explanations_upload_share_all", Anchors{.right = 0}), SharingType::ALL},
    }};
    // `choice` is copied into the handler, which therefore does not depend on the loop's
    // reference.
    for (const Sharing& choice : _sharing)
        choice.box->addEventListener(Event::TRIGGERED, this, [this, choice] { this->choose(choice); });

    auto* upload =
        add<Button>(TaveloTheme::POPUP_EXPLANATIONS_UPLOAD_BUTTON, Anchors{.bottom = MARGIN / 2, .centerX = 0});
    upload->setLabel(Localization::getWord("explanations_upload_button"));
    upload->addEventListener(Event::TRIGGERED, this, &ExplanationsUploadPopup::onUpload);

    // The constructor leaves the boxes as they were made; the default choice is set here, at every
    // showing. Clearing on arrival also means that a popup closed with half a form comes back
    // empty.
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        clear();
        stage()->focusFirstTextEditor(*this);
    });
}

void ExplanationsUploadPopup::clear() {
    _name->setText({});
    _description->setText({});
    _includeMarks->setSelected(false);
    for (const Sharing& choice : _sharing)
        choice.box->setSelected(choice.value == SharingType::ME);
}

void ExplanationsUploadPopup::choose(const Sharing& chosen) {
    // The tapped box flips itself once this has run, so a second tap on the chosen one leaves none chosen.
    for (const Sharing& choice : _sharing) {
        // The tapped box must be left alone. With `ALL` chosen, a tap on `SCHOOL` switches `ME`
        // and `ALL` off, and `SCHOOL` then flips itself on; had it been switched on here, that
        // flip would turn it off again.
        if (choice.box != chosen.box)
            choice.box->setSelected(false);
    }
}

void ExplanationsUploadPopup::onUpload() {
    if (_name->text().isEmpty())
        return;
    // The fields can still be read after this, since they are emptied on joining the stage and not
    // on leaving it.
    removeFromParentWithAnimation();
    dispatchEvent(TaveloEvent(TaveloEvent::SAVE, UploadPayload{.sharing = sharing(),
                                                               .includeMarks = _includeMarks->isSelected(),
                                                               .name = _name->text(),
                                                               .description = _description->text()}));
}

QString ExplanationsUploadPopup::sharing() const {
    for (const Sharing& choice : _sharing) {
        if (choice.box->isSelected())
            return choice.value;
    }
    // Reached when a second tap has left no box selected. The answer is then the same value that
    // `clear` starts with.
    return SharingType::ME;
}

} // namespace tavelo
