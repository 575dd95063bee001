// Labels, text inputs and the note area.

#include "platform/kit/Label.h"
#include "platform/kit/TextArea.h"
#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

// Registers one initializer for each label style, all from a single table. A new label style needs
// a row here with its format and, where the format is not enough, one extra. The initializers keep
// referring to _formats after this method has returned.
void TaveloTheme::setLabelInitializers() {
    // A row holds one of these values and they are not flags. A label that needs both word wrap
    // and HTML would need a new value and a test for it in the loop below.
    enum Extra { NONE, WORD_WRAP, HTML, PAGE_COLUMN };
    const struct {
        StyleName style;
        // A reference to a member of _formats. A format built on the spot, such as
        // TextFormats::regular(30, color), would be gone once this method returns, while the
        // initializer still referred to it.
        const TextFormat& format;
        // Rows that give two values get NONE and are set up by their format alone.
        Extra extra = NONE;
    } labels[] = {
        {BUTTON_LABEL, _formats.buttonLabelTextFormat},
        {POPUP_TITLE_LABEL, _formats.popupTitleLabelTextFormat},
        {POPUP_TITLE_CENTER_LABEL, _formats.popupTitleCenterLabelTextFormat},
        {POPUP_MESSAGE_LABEL, _formats.popupMessageLabelTextFormat},
        {POPUP_PHOTO_TITLE_LABEL, _formats.popupPhotoTitleLabelTextFormat},
        {POPUP_INFO_LABEL, _formats.popupInfoLabelTextFormat},
        {POPUP_TIMER_LABEL, _formats.popupTimerLabelTextFormat},
        {HINT_LABEL, _formats.hintLabelTextFormat},
        {BOOK_TITLE_LABEL, _formats.bookTitleLabelTextFormat},
        {BOOK_DESCRIPTION_LABEL, _formats.bookDescriptionLabelTextFormat},
        {LIBRARY_CONTENTS_TITLE_LABEL, _formats.libraryContentsTitleLabelTextFormat},
        {LIBRARY_CONTENTS_PAGE_LABEL, _formats.libraryContentsPageLabelTextFormat, PAGE_COLUMN},
        {LIBRARY_MATERIALS_TITLE_LABEL, _formats.libraryMaterialsTitleLabelTextFormat},
        {LIBRARY_MATERIALS_DESCRIPTION_LABEL, _formats.libraryMaterialsDescriptionLabelTextFormat},
        {LIBRARY_SEARCH_WORD_LABEL, _formats.librarySearchWordLabelTextFormat},
        {FILTER_TEXT_LABEL, _formats.filterTextFormat},
        {FILTER_TYPE_LABEL, _formats.filterTypeTextFormat},
        {POPUP_EXPLANATIONS_TITLE_LABEL, _formats.popupExplanationsTitleLabelTextFormat},
        {POPUP_EXPLANATIONS_WHITE_LABEL, _formats.popupExplanationsWhiteLabelTextFormat},
        {POPUP_EXPLANATIONS_INFO_LABEL, _formats.popupExplanationsInfoLabelTextFormat},
        {POPUP_EXPLANATIONS_LIST_ITEM_LABEL, _formats.popupExplanationsListItemLabelTextFormat},
        {NET_CONNECTION_ERROR_LABEL, _formats.netConnectionErrorLabelTextFormat},
        {NET_CONNECTION_ERROR_BUTTON_LABEL, _formats.netConnectionErrorButtonLabelTextFormat},
        {NET_CONNECTION_LOGIN_HEADER_LABEL, _formats.netConnectionLoginHeaderLabelTextFormat},
        {NET_CONNECTION_LOGIN_CHECK_BOX_LABEL, _formats.netConnectionLoginCheckBoxLabelTextFormat},
        {NET_CONNECTION_LOGIN_MESSAGE_LABEL, _formats.netConnectionLoginMessageLabelTextFormat, HTML},
        {NET_CONNECTION_USER_NAME_LABEL, _formats.netConnectionUserNameLabelTextFormat},
        {NET_CONNECTION_COPYRIGHT_LABEL, _formats.netConnectionCopyrightLabelTextFormat},
        {NET_CONNECTION_INFO1_LABEL, _formats.netConnectionInfo1LabelTextFormat, WORD_WRAP},
        {NET_CONNECTION_INFO2_LABEL, _formats.netConnectionInfo2LabelTextFormat},
        {NET_CONNECTION_INFO3_LABEL, _formats.netConnectionInfo3LabelTextFormat, WORD_WRAP},
        {NET_CONNECTION_INFO4_LABEL, _formats.netConnectionInfo4LabelTextFormat, WORD_WRAP},
        {NET_CONNECTION_INFO5_LABEL, _formats.netConnectionInfo5LabelTextFormat},
        {NET_CONNECTION_INFO6_LABEL, _formats.netConnectionInfo6LabelTextFormat},
        {NET_CONNECTION_THUMBNAIL_TITLE_LABEL, _formats.netConnectionThumbnailTitleTextFormat},
        {NET_CONNECTION_THUMBNAIL_UPDATE_LABEL, _formats.netConnectionThumbnailUpdateTextFormat},
        {NET_CONNECTION_ACTIVATE_HEADER_LABEL, _formats.netConnectionActivateHeaderTextFormat},
        {NET_CONNECTION_PROGRESS_HEADER_LABEL, _formats.netConnectionActivateHeaderTextFormat},
        {NET_CONNECTION_PROGRESS_MESSAGE_LABEL, _formats.netConnectionProgressMessageTextFormat},
        {NET_CONNECTION_PROGRESS_LABEL, _formats.netConnectionProgressTextFormat},
        {NET_CONNECTION_SIZE_LABEL, _formats.netConnectionSizeTextFormat},
    };
    for (const auto& row : labels) {
        // The row is captured by value because the table is local and ends with this method. The
        // copy still refers to the same format in _formats.
        setInitializerForClass<Label>(row.style, [row](Label& label) {
            // Applies to every row; a page column replaces it further down with a centred copy.
            label.setTextFormat(row.format);
            if (row.extra == WORD_WRAP)
                label.setWordWrap(true);
            if (row.extra == HTML)
                label.setMarkup(TextBlock::Markup::Html);
            // A list row's page numbers stand in a column of one width, which keeps the text before them clear of them.
            if (row.extra == PAGE_COLUMN) {
                // The width is a design length, 28 at a scale of 0.5. The zero sets no minimum for
                // the height.
                label.setMinimumSize({56 * scale, 0});
                // The format in _formats is const and shared, so the alignment is changed on a
                // copy.
                TextFormat centered = row.format;
                centered.align = Align::Center;
                label.setTextFormat(centered);
            }
        });
    }
}

// Registers the text fields. Those with the common look start from baseOneLineInputInitializer()
// and differ in skin and colour, while the page counter, the login field and the note area are set
// up on their own.
void TaveloTheme::setInputInitializers() {
    // Being constexpr, these two can be used inside the lambdas below without being captured.
    constexpr QRgb WHITE = TextFormats::WHITE;
    constexpr QRgb BLACK = TextFormats::BLACK;

    // Gives no colour, so the default of baseOneLineInputInitializer() applies.
    setInitializerForClass(NOTE_POPUP_ONE_LINE_INPUT,
                           baseOneLineInputInitializer(_textures.textInputLinkBgSkinTexture));
    // isOrange() is asked once, at registration, and the colour is fixed in the initializer. After
    // a change of theme this has to run again for the field to follow.
    setInitializerForClass(SEARCH_ONE_LINE_INPUT, baseOneLineInputInitializer(_textures.textInputSearchBgSkinTexture,
                                                                              isOrange() ? BLACK : WHITE));
    // It takes typing like the fields of the forms, so it looks like them and not like a path that was picked.
    setInitializerForClass(POPUP_EXPLANATIONS_SEARCH_LINE_INPUT,
                           baseOneLineInputInitializer(_textures.popupExplanationsInputSkinTexture, BLACK));

    // The forms disable the fields that show a picked file's path.
    const auto formInput = [this, typed = baseOneLineInputInitializer(_textures.popupExplanationsInputSkinTexture,
                                                                      BLACK)](TextInput& input) {
        // Sets the look for typing first; the disabled look is added to it and does not replace
        // it.
        typed(input);
        // Set on every form field, enabled or not, so the initializer need not know which fields a
        // form will disable.
        input.setDisabledLook(_textures.popupExplanationsReadOnlySkinTexture,
                              TextFormats::regular(30, TextFormats::QUIET_INK));
    };
    // The class is named here because it cannot be deduced from a lambda, as it can from the
    // Initializer that baseOneLineInputInitializer() returns.
    setInitializerForClass<TextInput>(POPUP_EXPLANATIONS_LINE_INPUT, formInput);
    // The closure holds its own copy of formInput, so both kinds of form field share one look and
    // differ in makeMultiline() alone.
    setInitializerForClass<TextInput>(POPUP_EXPLANATIONS_MULTI_LINE_INPUT, [formInput](TextInput& input) {
        formInput(input);
        input.makeMultiline();
    });

    setInitializerForClass<TextInput>(PAGE_COUNTER_INPUT, [](TextInput& input) {
        input.setTextFormat(TextFormats::regular(36, WHITE, Align::Center));
        // Digits without a minus sign, so the covers, which are display pages -2 and -1, cannot be
        // typed. Whether a number is a page of the book is not checked here.
        input.restrictTo("0-9");
    });

    setInitializerForClass<TextInput>(NET_CONNECTION_LOGIN_TEXT_INPUT, [this](TextInput& input) {
        input.setTextFormat(TextFormats::regular(70, BLACK));
        // The factor applies to both sides: at a scale of 0.5 the field is at least 35 wide and 80
        // high.
        input.setMinimumSize(QSizeF(70, 160) * scale);
        input.setBackground(_textures.netConnectionLoginInputSkinTexture);
        input.setPadding(30 * scale);
    });

    setInitializerForClass<TextArea>(NOTE_POPUP_INPUT, [this](TextArea& area) {
        scrollBarInitializer(area);
        // Comes after the shared scroll bar setup, so this value stands whatever that setup chose.
        area.setElasticEdges(false);
        area.setTextFormat(_formats.popupInfoLabelTextFormat);
    });
}

// The part that several fields share: size 30 text in the given colour, a minimum size and a skin.
// Callers use the result as it is or call it first inside a larger initializer.
Theme::Initializer<TextInput> TaveloTheme::baseOneLineInputInitializer(const Skin& texture, QRgb color) {
    // Captures by value, so the skin is copied although the parameter is a reference, and the
    // initializer can outlive the argument.
    return [=](TextInput& input) {
        input.setTextFormat(TextFormats::regular(30, color));
        input.setMinimumSize(QSizeF(70, 65) * scale);
        input.setBackground(texture);
    };
}

} // namespace tavelo
