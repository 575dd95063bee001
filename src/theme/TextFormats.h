// Every way in which the interface sets text. Sizes are design sizes.
#pragma once

#include "platform/kit/TextFormat.h"

namespace tavelo {

// One format for each kind of text, computed when the object is built, so every member already
// holds sizes multiplied by TaveloTheme::scale. The two public factories need no object and serve
// code that wants a format outside this list. The label initializers of TaveloTheme refer to these
// members instead of copying them, so the object has to live as long as those initializers do.
class TextFormats {
    // The formats below are built from this, so it has to come first.
    const QRgb _libraryAccent;

public:
    // Colours are written as 0xRRGGBB, which leaves the alpha byte of a QRgb at zero. QColor's
    // constructor ignores that byte, but QColor::fromRgba would make these colours fully
    // transparent.
    static constexpr QRgb WHITE = 0xFFFFFF;
    static constexpr QRgb BLACK = 0x000000;
    /// The plain text of the library's rows, which are light in both themes.
    static constexpr QRgb ROW_INK = 0x343A48;
    /// What is shown on the dark ground of a form and cannot be changed there.
    static constexpr QRgb QUIET_INK = 0xC3CAD8;

    /// `libraryAccent` is the colour of page numbers and titles in the library's rows.
    explicit TextFormats(QRgb libraryAccent) : _libraryAccent(libraryAccent) {}

    // Takes the unscaled design size: passing one that was already multiplied by the scale would
    // scale it twice.
    static TextFormat regular(qreal size, QRgb color, Align align = Align::Start);
    static TextFormat bold(qreal size, QRgb color, Align align = Align::Start);

    const TextFormat buttonLabelTextFormat = regular(22, WHITE);
    const TextFormat buttonLabelOrangeTextFormat = regular(23, 0xFC711C);
    const TextFormat popupTitleLabelTextFormat = regular(30, WHITE);
    const TextFormat popupTitleCenterLabelTextFormat = regular(30, WHITE, Align::Center);
    const TextFormat popupPhotoTitleLabelTextFormat = regular(30, WHITE, Align::Center);
    const TextFormat popupExplanationsTitleLabelTextFormat = bold(34, WHITE);
    const TextFormat popupExplanationsListItemLabelTextFormat = bold(30, BLACK);
    const TextFormat popupExplanationsInfoLabelTextFormat = bold(26, WHITE, Align::End);
    const TextFormat popupExplanationsWhiteLabelTextFormat = bold(30, WHITE);
    const TextFormat popupMessageLabelTextFormat = regular(30, WHITE);
    const TextFormat bookTitleLabelTextFormat = regular(30, 0xF4CB0D);
    const TextFormat bookDescriptionLabelTextFormat = regular(20, WHITE);
    // The regular family with the bold flag on top, which is not the same as bold(), where the
    // family changes and the flag is left alone.
    const TextFormat pageCounterLabelTextFormat = emboldened(regular(36, WHITE));
    // Both numbers are design lengths: at a scale of 0.5 the size becomes 15 and the leading 7.5.
    const TextFormat popupTimerLabelTextFormat = spaced(regular(30, WHITE), 15);
    // The text area of the note popup uses this format as well, so a change here shows in both.
    const TextFormat popupInfoLabelTextFormat = regular(30, WHITE);
    const TextFormat hintLabelTextFormat = regular(24, WHITE);
    const TextFormat libraryContentsTitleLabelTextFormat = regular(30, ROW_INK);
    // Reads the accent while the members are being initialized, and combines the bold family with
    // the bold flag.
    const TextFormat libraryContentsPageLabelTextFormat = emboldened(bold(30, _libraryAccent));
    const TextFormat libraryMaterialsTitleLabelTextFormat = emboldened(bold(30, _libraryAccent));
    const TextFormat libraryMaterialsDescriptionLabelTextFormat = emboldened(regular(24, ROW_INK));
    /// A search hit is its word alone, so the word carries the row.
    const TextFormat librarySearchWordLabelTextFormat = bold(44, ROW_INK);
    const TextFormat buttonPopupLabelTextFormat = regular(30, WHITE);
    const TextFormat netConnectionErrorLabelTextFormat = regular(50, WHITE, Align::Center);
    const TextFormat netConnectionErrorButtonLabelTextFormat = regular(35, 0x1E9CB7, Align::Center);
    const TextFormat netConnectionPurpleButtonTextFormat = regular(35, WHITE, Align::Center);
    const TextFormat netConnectionLoginHeaderLabelTextFormat = regular(70, WHITE, Align::Center);
    const TextFormat netConnectionLoginMessageLabelTextFormat = regular(35, WHITE);
    const TextFormat netConnectionLoginCheckBoxLabelTextFormat = regular(35, WHITE);
    const TextFormat netConnectionUserNameLabelTextFormat = bold(24, 0xF3A331);
    const TextFormat netConnectionCopyrightLabelTextFormat = bold(24, WHITE, Align::Center);
    const TextFormat netConnectionInfo1LabelTextFormat = bold(32, WHITE);
    const TextFormat netConnectionInfo2LabelTextFormat = bold(54, 0x7F1A8B);
    const TextFormat netConnectionInfo3LabelTextFormat = regular(34, WHITE);
    const TextFormat netConnectionInfo4LabelTextFormat = regular(34, BLACK);
    const TextFormat netConnectionInfo5LabelTextFormat = regular(20, WHITE);
    const TextFormat netConnectionInfo6LabelTextFormat = bold(24, 0x7F1A8B);
    // The header of the progress view is set in this format too.
    const TextFormat netConnectionActivateHeaderTextFormat = bold(40, WHITE);
    const TextFormat netConnectionThumbnailTitleTextFormat = bold(24, WHITE);
    const TextFormat netConnectionThumbnailUpdateTextFormat = bold(20, 0x1A9EC0);
    const TextFormat netConnectionProgressMessageTextFormat = regular(40, WHITE);
    const TextFormat netConnectionProgressTextFormat = bold(30, WHITE);
    const TextFormat netConnectionSizeTextFormat = bold(30, WHITE, Align::End);
    const TextFormat filterTextFormat = bold(30, BLACK);
    const TextFormat filterTypeTextFormat = bold(30, WHITE);

private:
    // Works on its own copy, so the format passed in keeps its weight and calls can be nested.
    static TextFormat emboldened(TextFormat format);
    static TextFormat spaced(TextFormat format, qreal leading);
};

} // namespace tavelo
