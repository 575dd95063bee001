/*
 * Lays out captioned fields from the header downwards and runs what the forms share: showing,
 * picking a file, saving and refusing. Derived constructors add the fields, and each call hangs
 * its row below the one before it. Joining the stage starts a new showing, which empties the form
 * and makes pending file answers stale. The save button calls the derived `save`, which ends in
 * `answer` or `refuse`.
 */
#include "popups/book/explanations/ExplanationsAddPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/Stage.h"
#include "platform/kit/Label.h"
#include "platform/kit/TextInput.h"
#include "platform/system/Trace.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal MARGIN = 40 * SCALE;
constexpr qreal HEADER_GAP = 25 * SCALE;
constexpr qreal FIELD_GAP = 20 * SCALE;
constexpr qreal CAPTION_GAP = 6 * SCALE;
constexpr qreal ICON_GAP = 15 * SCALE;

} // namespace

// `_lastField` starts as the header, so the first row has something to hang from.
ExplanationsAddPopup::ExplanationsAddPopup(const char* titleWord, const char* infoWord)
    : ExplanationsPopup(Localization::getWord(titleWord)), _lastField(header()),
      _save(add<Button>(TaveloTheme::POPUP_EXPLANATIONS_OK_BUTTON, Anchors{.bottom = MARGIN, .centerX = 0})) {
    if (infoWord) {
        auto* info = header()->add<Label>(TaveloTheme::POPUP_EXPLANATIONS_INFO_LABEL,
                                          Anchors{.right = nextTo(closeButton(), ICON_GAP), .centerY = 0});
        info->setText(Localization::getWord(infoWord));
        // The title now ends where the information line begins, so a long title cannot run under
        // it.
        titleLabel()->setAnchor(&Anchors::right, nextTo(info, ICON_GAP));
    }
    _save->setLabel(Localization::getWord("explanations_add_save"));
    _save->addEventListener(Event::TRIGGERED, this, [this] { save(); });
    // `clear` is virtual and runs here, when the whole form is built, so the derived version is
    // the one called. The counter goes up first, which cuts off file dialogs left from an earlier
    // showing.
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        ++_showing;
        clear();
        stage()->focusFirstTextEditor(*this);
    });
}

TextInput* ExplanationsAddPopup::addField(const char* captionWord, StyleName icon) {
    const auto [row, badge] = addRow(captionWord, icon);
    auto* field = row->add<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_LINE_INPUT,
                                      Anchors{.left = nextTo(badge, ICON_GAP), .right = 0, .centerY = 0});
    // Registered so that the base `clear` empties it.
    _fields.append(field);
    return field;
}

TextInput* ExplanationsAddPopup::addFileField(const char* captionWord, StyleName icon, FilePick pick,
                                              std::function<void(const PickedFile&)> chosen) {
    const auto [row, badge] = addRow(captionWord, icon);
    auto* button = row->add<Button>(TaveloTheme::POPUP_EXPLANATIONS_DOTS_BUTTON, Anchors{.right = 0, .centerY = 0});
    auto* field =
        row->add<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_LINE_INPUT,
                            Anchors{.left = nextTo(badge, ICON_GAP), .right = nextTo(button, ICON_GAP), .centerY = 0});
    // The user cannot type here, so the path shown always comes from a pick.
    field->setEnabled(false);
    // The listener owns `pick` and `chosen`, as the button can be pressed many times after this
    // call has returned.
    button->addEventListener(Event::TRIGGERED, this, [this, field, pick = std::move(pick), chosen = std::move(chosen)] {
        pickFile(field, pick, chosen);
    });
    _fields.append(field);
    return field;
}

ExplanationsAddPopup::Row ExplanationsAddPopup::addRow(const char* captionWord, StyleName icon) {
    // Only the first row follows the header and gets the wider gap.
    const qreal gap = _lastField == header() ? HEADER_GAP : FIELD_GAP;
    auto* caption = add<Label>(TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL,
                               Anchors{.top = nextTo(_lastField, gap), .left = MARGIN, .right = MARGIN});
    caption->setText(Localization::getWord(captionWord));
    auto* row =
        add<LayoutGroup>(StyleName(), Anchors{.top = nextTo(caption, CAPTION_GAP), .left = MARGIN, .right = MARGIN});
    // The next row, and whatever a form puts below `lastField()`, hangs from this one.
    _lastField = row;
    return {row, row->add<Button>(icon, Anchors{.left = 0, .centerY = 0})};
}

DisplayObject* ExplanationsAddPopup::saveButton() const {
    return _save;
}

// The closing starts first, so a listener finds the form already on its way out.
void ExplanationsAddPopup::answer(const TaveloEvent& event) {
    removeFromParentWithAnimation();
    dispatchEvent(event);
}

void ExplanationsAddPopup::refuse(const QString& word) {
    dispatchEvent(TaveloEvent(TaveloEvent::ERROR, MessagePayload{Localization::getWord(word)}));
}

// Empties only the texts. A form that keeps more, such as a picked file, must override this and
// reset that too.
void ExplanationsAddPopup::clear() {
    for (TextInput* field : std::as_const(_fields))
        field->setText({});
}

void ExplanationsAddPopup::pickFile(TextInput* field, const FilePick& pick,
                                    const std::function<void(const PickedFile&)>& chosen) {
    // The check runs before the copy, and the answer comes after it: this tells the one what the other found.
    auto refusal = std::make_shared<std::optional<QString>>();
    // Leaves `refusal` in one of three states: unset when the file may be taken, empty for a
    // silent refusal, or the word of a message. The error returned here only stops the copy; its
    // text is not shown to the user.
    FileBrowser::Check check = [refusal, judge = pick.refusal](const QString& path) -> Status {
        if (judge)
            *refusal = judge(path);
        return *refusal ? Status(Error{path + " is refused"}) : Status();
    };
    pick.browse(
        pick.filters, this,
        [this, field, chosen, refusal, showing = _showing](const std::optional<Result<PickedFile>>& outcome) {
            // A dialog opened in showing 1 that answers in showing 2 is dropped, or its file would
            // land in a form that has since been emptied.
            if (!outcome || showing != _showing)
                return;
            if (*outcome) {
                // The path is set before `chosen` runs, so a form may replace it with a text of
                // its own.
                field->setText((*outcome)->path);
                chosen(**outcome);
            } else if (!*refusal) {
                // The check refused nothing, so something else failed, such as the copy. This goes
                // to the trace only, and the user sees no message.
                traceFailure("Cannot take in the chosen file", outcome->error());
            } else if (!(*refusal)->isEmpty()) {
                refuse(**refusal);
            }
        },
        std::move(check));
}

} // namespace tavelo
