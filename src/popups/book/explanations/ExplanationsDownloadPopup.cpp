/*
 * Lays out the list of shared explanations and keeps the three detail lines in step with the
 * selected row. The constructor builds from the bottom edge upwards, since each part is anchored
 * to one that already exists, and the list takes what height is left. `_rows` is the data behind
 * the list, and the list's selected index is the one record of the choice. `showDetails` and
 * `onDownload` both look that index up in `_rows`, so the two have to be replaced together, as
 * `setDataProvider` does.
 */
#include "popups/book/explanations/ExplanationsDownloadPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/Label.h"
#include "platform/kit/List.h"
#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"
#include "view/itemrenderers/ExplanationItemRenderer.h"

namespace tavelo {
namespace {

// Lengths are written for a scale of 1 and multiplied here: at a scale of 0.5 the margin of 30
// becomes 15.
constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal MARGIN = 30 * SCALE;
constexpr qreal HEADER_MARGIN = 20 * SCALE;
constexpr qreal GAP = 15 * SCALE;
constexpr qreal LINE_HEIGHT = 60 * SCALE;
constexpr qreal DESCRIPTION_HEIGHT = 130 * SCALE;
/// Brings the first line of a detail level with the middle of its icon.
constexpr qreal LINE_NUDGE = 10 * SCALE;

// What the lines say before a row is tapped. They are not in the word lists.
const QString AUTHOR = "Author";
const QString SCHOOL = "School";
const QString DESCRIPTION = "Description";

/// An icon, and a line beside it that keeps to its height.
Label* addDetail(LayoutGroup& parent, StyleName icon, Anchors anchors, qreal height) {
    auto* detail = parent.add<LayoutGroup>(StyleName(), std::move(anchors));
    auto* badge = detail->add<Button>(icon, Anchors{.top = 0, .left = 0});
    auto* line = detail->add<Label>(TaveloTheme::POPUP_EXPLANATIONS_WHITE_LABEL,
                                    Anchors{.top = 0, .left = nextTo(badge, GAP), .right = 0});
    line->setPadding({0, LINE_NUDGE, 0, 0});
    // The height is fixed because the list's bottom edge hangs on these groups. A long text wraps
    // within it and is then elided, rather than pushing the list up.
    line->setHeight(height);
    line->setWordWrap(true);
    line->setFitting(Label::Fitting::Elide);
    return line;
}

} // namespace

ExplanationsDownloadPopup::ExplanationsDownloadPopup() : ExplanationsPopup({}) {
    titleLabel()->hide();
    auto* search = header()->add<Button>(TaveloTheme::POPUP_EXPLANATIONS_SEARCH_BUTTON,
                                         Anchors{.left = HEADER_MARGIN, .centerY = 0});
    header()->add<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LINE_INPUT,
                             Anchors{.left = nextTo(search, GAP), .right = nextTo(closeButton(), GAP), .centerY = 0});

    auto* download =
        add<Button>(TaveloTheme::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON, Anchors{.bottom = MARGIN, .centerX = 0});
    download->setLabel(Localization::getWord("explanations_download_button"));
    download->addEventListener(Event::TRIGGERED, this, &ExplanationsDownloadPopup::onDownload);

    _description = addDetail(*this, TaveloTheme::POPUP_EXPLANATIONS_DOWNLOAD_DESCRIPTION_ICON,
                             {.left = MARGIN, .right = MARGIN, .bottom = nextTo(download, MARGIN)}, DESCRIPTION_HEIGHT);
    // Author and school take half of the width each, on either side of this.
    auto* middle = add<Control>(StyleName(), Anchors{.centerX = 0});
    // `addDetail` returns the line, which sits inside a group with its icon. Neighbours have to be
    // anchored to that group, hence the `displayParent()`.
    const Anchor aboveDescription = nextTo(_description->displayParent(), GAP);
    _author = addDetail(*this, TaveloTheme::POPUP_EXPLANATIONS_DOWNLOAD_AUTHOR_ICON,
                        {.left = MARGIN, .right = nextTo(middle, GAP), .bottom = aboveDescription}, LINE_HEIGHT);
    _school = addDetail(*this, TaveloTheme::POPUP_EXPLANATIONS_DOWNLOAD_SCHOOL_ICON,
                        {.left = nextTo(middle, GAP), .right = MARGIN, .bottom = aboveDescription}, LINE_HEIGHT);

    _list = add<List>(TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LIST,
                      Anchors{.top = nextTo(header(), MARGIN),
                              .left = MARGIN,
                              .right = MARGIN,
                              .bottom = nextTo(_author->displayParent(), MARGIN)});
    _list->addEventListener(Event::CHANGE, this, &ExplanationsDownloadPopup::showDetails);
    // Comes last, because it writes to the list and to all three lines. With the rows that the
    // member starts with, it puts the placeholder words in place.
    setDataProvider(_rows);
}

void ExplanationsDownloadPopup::setDataProvider(SharedList<ExplanationItem> rows) {
    // A row tapped while the fresh list was on its way stays chosen, as long as that list still holds it.
    const int chosen = _list->selectedIndex();
    // The index counts in the old rows, so it is turned into an id before they are replaced. If
    // row 2 with id "b" was chosen and "b" is now row 0, row 0 gets selected; if "b" is gone, the
    // index stays -1 and the placeholders return.
    const QString chosenId = _rows && chosen >= 0 && chosen < _rows->size() ? _rows->at(chosen).id : QString();
    _rows = std::move(rows);
    _list->setDataProvider<ExplanationItemRenderer>(_rows);
    int index = -1;
    for (int row = 0; !chosenId.isEmpty() && row < _rows->size() && index < 0; ++row)
        index = _rows->at(row).id == chosenId ? row : -1;
    _list->setSelectedIndex(index);
    // The lines are filled again even for the same id, as the fresh row may carry other texts.
    if (index >= 0)
        return showDetails();
    _author->setText(AUTHOR);
    _school->setText(SCHOOL);
    _description->setText(DESCRIPTION);
}

void ExplanationsDownloadPopup::showDetails() {
    const int index = _list->selectedIndex();
    // Without a valid selection the lines keep what they show; putting the placeholders back is
    // left to `setDataProvider`.
    if (index < 0 || index >= _rows->size())
        return;
    const ExplanationItem& row = _rows->at(index);
    _author->setText(row.author);
    _school->setText(row.school);
    _description->setText(row.description);
}

void ExplanationsDownloadPopup::onDownload() {
    const int index = _list->selectedIndex();
    // With no row selected the button does nothing and the popup stays open.
    if (index < 0 || index >= _rows->size())
        return;
    removeFromParentWithAnimation();
    dispatchEvent(TaveloEvent(TaveloEvent::DOWNLOAD, ExplanationPayload{_rows->at(index).id}));
}

} // namespace tavelo
