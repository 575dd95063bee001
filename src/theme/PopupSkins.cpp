// Backgrounds, and the controls of the popups, the forms and the media bar.

#include "platform/kit/ProgressBar.h"
#include "platform/kit/ToggleButton.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

using enum TaveloTheme::ButtonTextures;

// Gives groups their backgrounds and, for some, a smallest size. The two button styles at the end
// serve as plain coloured areas that take no taps.
void TaveloTheme::setBackgroundInitializers() {
    // Takes a `Control`, so one builder serves the layout groups and the popup that is matched by
    // class name. The returned lambda copies the skin, although it arrives here by reference.
    const auto background = [](const Skin& skin, QSizeF minimumSize) {
        return [=](Control& group) {
            group.setBackground(skin);
            // A default `QSizeF` is -1 by -1 and so not valid. Rows without a size therefore set
            // no minimum, instead of a negative one.
            if (minimumSize.isValid())
                group.setMinimumSize(minimumSize * scale);
        };
    };
    constexpr QSizeF POPUP_MINIMUM(50, 50);
    constexpr QSizeF FILTER_BAR_MINIMUM(64, 28);

    const struct {
        StyleName style;
        const Skin& skin;
        QSizeF minimumSize{};
    } groups[] = {
        {BUTTON_PANEL, _textures.buttonPanelBg},
        {GREEN_PANEL, _textures.greenPanelBg},
        {POPUP_LIGHT_BG, _textures.popupLightBgSkinTexture, POPUP_MINIMUM},
        {POPUP_DARK_BG, _textures.popupDarkBgSkinTexture, POPUP_MINIMUM},
        {HINT_BG, _textures.hintBgSkinTexture, POPUP_MINIMUM},
        {POPUP_LANGUAGE_BG, _textures.popupLanguageBgSkinTexture},
        {POPUP_EXPLANATIONS_MAGENTA_DARK_BG, _textures.popupMagentaDarkBgSkinTexture},
        {POPUP_EXPLANATIONS_GREY_BG, _textures.popupExplanationsGreyBgSkinTexture},
        {POPUP_EXPLANATIONS_GREY_DARK_BG, _textures.popupExplanationsGreyDarkBgSkinTexture},
        {MATERIAL_FILTER_BAR_BG, _textures.materialFilterBarBgSkinTexture, FILTER_BAR_MINIMUM},
        {MATERIAL_FILTER_SELECT_BAR_BG, _textures.materialFilterSelectBarBgSkinTexture, FILTER_BAR_MINIMUM},
        {MATERIAL_FILTER_ITEM_BAR_BG, _textures.materialFilterItemBarBgSkinTexture, FILTER_BAR_MINIMUM},
    };
    for (const auto& [style, skin, minimumSize] : groups)
        setInitializerForClass<LayoutGroup>(style, background(skin, minimumSize));
    // Matched by class name, so this popup gets the look of `POPUP_LIGHT_BG` without asking for a
    // style.
    setInitializerForClassName("LinkPopup", background(_textures.popupLightBgSkinTexture, POPUP_MINIMUM));

    setInitializerForClass<Button>(GRAY_BACKGROUND, [this](Button& button) {
        button.setSkins({_textures.buttonPanelBg});
        button.setTouchable(false);
    });
    setInitializerForClass<Button>(GREEN_BUTTON, [this](Button& button) {
        button.setSkins({_textures.listBgSkinTexture});
        // Hides a label the button may have been given, leaving just the coloured area.
        button.setLabelVisible(false);
        button.setTouchable(false);
    });
}

void TaveloTheme::setPopupButtonInitializers() {
    const struct {
        StyleName style;
        ButtonArt art;
        bool labelVisible = true;
    } icons[] = {
        {POPUP_BUTTON_CLOSE, {"videoclose", UpOver, {100, 100}}},
        {POPUP_BUTTON_MAXIMIZE, {"popup_maximize", BaseAlone, {100, 100}}, false},
        {POPUP_BUTTON_REMOVE, {"note_delete", BaseAlone, {100, 100}}, false},
        {POPUP_EXPLANATIONS_SEARCH_BUTTON, {"upload_search_icon", BaseAlone, {70, 70}}, false},
        {POPUP_EXPLANATIONS_CLOSE_BUTTON, {"upload_close", BaseAlone, {70, 70}}, false},
        {NET_CONNECTION_LOGIN_CHECKED_BUTTON, {"login_save_checked", BaseAlone, {80, 80}}},
        {NET_CONNECTION_LOGIN_UNCHECKED_BUTTON, {"login_save_unchecked", BaseAlone, {80, 80}}},
    };
    // The whole row is copied into the lambda, because the table is local and the lambda runs
    // after this function has returned.
    for (const auto& row : icons) {
        setInitializerForClass<Button>(row.style, [row, base = baseButtonInitializer(row.art)](Button& button) {
            base(button);
            // Has to be set here, as `baseButtonInitializer` does not deal with labels. Rows that
            // leave the flag out keep theirs visible.
            button.setLabelVisible(row.labelVisible);
        });
    }

    const TextFormat& caption = _formats.buttonPopupLabelTextFormat;
    const auto save = withCenteredCaption(baseTextButtonInitializer({"save", UpOver, {250, 150}}), caption);
    setInitializerForClass(POPUP_BUTTON_SAVE, save);
    // Shares the picture and the caption format of the save button, so a change to `save` shows on
    // both.
    setInitializerForClass(POPUP_BUTTON_CANCEL, save);

    // Used twice: it marks the selected language, and it is the resting look of the accept button,
    // which changes to its own texture on hover.
    const Skin& chosen = _textures.popupLanguageSelectButtonTexture;
    const auto language = fixedButton({.up = _textures.popupLanguageUnSelectButtonTexture, .selected = chosen});
    const auto accept = fixedButton({.up = chosen, .hover = _textures.popupLanguageAcceptButtonTexture});
    // `withCenteredCaption` returns an initializer for `Button`, so the type is named here to
    // register it for the toggle.
    setInitializerForClass<ToggleButton>(POPUP_LANGUAGE_BUTTON, withCenteredCaption(language, caption));
    setInitializerForClass(POPUP_LANGUAGE_ACCEPT_BUTTON, withCenteredCaption(accept, caption));

    const auto messageButton = [](const Skin& skin, const TextFormat& format) -> Initializer<Button> {
        return [=](Button& button) {
            button.setSkins({skin});
            // A minimum and not a fixed size, which leaves the button free to grow with its
            // caption. The skin and the format are copied into the lambda.
            button.setMinimumSize(QSizeF(250, 125) * scale);
            button.setLabelFormats({format});
        };
    };
    setInitializerForClass(NET_CONNECTION_ERROR_BUTTON,
                           messageButton(_textures.netConnectionErrorButtonBgSkinTexture,
                                         _formats.netConnectionErrorButtonLabelTextFormat));
    setInitializerForClass(NET_CONNECTION_PURPLE_BUTTON, messageButton(_textures.netConnectionPurpleBgSkinTexture,
                                                                       _formats.netConnectionPurpleButtonTextFormat));
}

void TaveloTheme::setFormButtonInitializers() {
    // Static, so that the lambdas below can use it without capturing it, even after this function
    // has returned.
    static constexpr qreal SPACING = 20 * scale;
    const Skin& okSkin = _textures.popupExplanationsOkButtonTexture;

    const auto ok = withCenteredCaption(fixedButton({okSkin}), _formats.buttonPopupLabelTextFormat);
    setInitializerForClass<Button>(POPUP_EXPLANATIONS_OK_BUTTON, [ok](Button& button) {
        // The common look first, then the padding that only this style has.
        ok(button);
        button.setPadding({SPACING, 0, SPACING, 0});
    });

    // Scaled once at registration; the lambda keeps the result, so setting up a button does not
    // repeat the work.
    const Texture dots = _textures.texture("explanations_dots_icon").scaled(scale);
    setInitializerForClass<Button>(POPUP_EXPLANATIONS_DOTS_BUTTON, [=](Button& button) {
        button.setSkins({okSkin});
        button.setFixedSize(QSizeF(70, 70) * scale);
        button.setIcon(dots);
    });

    // Makes the download and upload buttons, which differ in their icon alone. The icon is looked
    // up and scaled when this is called, the skin and the format when a button is set up.
    const auto transferButton = [this](const char* iconName) -> Initializer<Button> {
        return [this, icon = _textures.texture(iconName).scaled(scale)](Button& button) {
            // The smallest size for both the look and the touch area. The caption and icon may
            // make the button larger, which `fixedButton` would not allow.
            const QSizeF cell = QSizeF(BUTTON_SIZE, BUTTON_SIZE) * scale;
            button.setSkins({_textures.popupLanguageSelectButtonTexture});
            button.setMinimumSize(cell);
            button.setMinimumTouchSize(cell);
            button.setIcon(icon, SPACING);
            button.setPadding(SPACING);
            button.setLabelFormats({_formats.buttonPopupLabelTextFormat});
        };
    };
    setInitializerForClass(POPUP_EXPLANATIONS_DOWNLOAD_BUTTON, transferButton("explanations_download_icon"));
    setInitializerForClass(POPUP_EXPLANATIONS_UPLOAD_BUTTON, transferButton("explanations_upload_icon"));
}

// Builds each box from two textures named in full, since these do not follow the "_up" and
// "_select" endings that `baseButtonInitializer` adds throughout.
void TaveloTheme::setCheckBoxInitializers() {
    const struct {
        StyleName style;
        const char* unselected;
        const char* selected;
        QSizeF size;
        // Left out where the visible size is large enough to tap, and then not valid.
        QSizeF touchSize{};
    } boxes[] = {
        {MATERIAL_FILTER_FILTER_CHECKBOX, "material_filter_up", "material_filter_selected", {52, 40}},
        {MATERIAL_FILTER_TYPE_CHECKBOX, "filter_checkbox_up", "filter_checkbox_selected", {28, 28}, {38, 64}},
        {POPUP_EXPLANATIONS_BIG_CHECKBOX, "big_checkbox_up", "big_checkbox_selected", {86, 86}},
        {POPUP_EXPLANATIONS_RATE_CHECKBOX, "check_up", "check_selected", {45, 34}},
    };
    for (const auto& [style, unselected, selected, size, touchSize] : boxes) {
        const ButtonStates<Skin> skins{.up = _textures.texture(unselected), .selected = _textures.texture(selected)};
        // The skins and sizes are settled here. `touchSize` is copied by name into the lambda
        // because it is a structured binding into the local table.
        setInitializerForClass<ToggleButton>(
            style, [base = fixedButton(skins, size), touchSize = touchSize](ToggleButton& box) {
                base(box);
                // Must follow `base`, which sets the touch area to the visible size. The type
                // checkbox is drawn at 28 by 28 but reacts within 38 by 64, both before scaling;
                // the others keep the area from `base`.
                if (touchSize.isValid())
                    box.setMinimumTouchSize(touchSize * scale);
            });
    }
}

// Pictures shown by means of buttons without a label. They ignore taps unless the row says
// otherwise, as the minus and plus icons do.
void TaveloTheme::setBadgeInitializers() {
    const struct {
        StyleName style;
        const char* textureName;
        bool touchable = false;
    } badges[] = {
        {POPUP_EXPLANATIONS_DESCRIPTION_ICON, "explanations_description_icon"},
        {POPUP_EXPLANATIONS_DOCUMENT_ICON, "explanations_document_icon"},
        {POPUP_EXPLANATIONS_DOTS_ICON, "explanations_dots_icon"},
        {POPUP_EXPLANATIONS_LINK_ICON, "explanations_link_icon"},
        {POPUP_EXPLANATIONS_PHOTO_ICON, "explanations_photo_icon"},
        {POPUP_EXPLANATIONS_MINUS_ICON, "explanations_minus_icon", true},
        {POPUP_EXPLANATIONS_PLUS_ICON, "explanations_plus_icon", true},
        {POPUP_EXPLANATIONS_DOWNLOAD_AUTHOR_ICON, "synchronize_user_icon"},
        {POPUP_EXPLANATIONS_DOWNLOAD_SCHOOL_ICON, "synchronize_school_icon"},
        {POPUP_EXPLANATIONS_DOWNLOAD_DESCRIPTION_ICON, "synchronize_description_icon"},
    };
    for (const auto& row : badges) {
        // No size is set on the badge, so the scale has to go into the picture itself.
        const Texture picture = _textures.texture(row.textureName).scaled(scale);
        setInitializerForClass<Button>(row.style, [row, picture](Button& badge) {
            badge.setSkins({picture});
            badge.setLabelVisible(false);
            badge.setTouchable(row.touchable);
        });
    }
}

// The parts of the media bar. Play, stop, volume and time share one cell size, so they line up.
void TaveloTheme::setMediaInitializers() {
    constexpr QSizeF CELL(130, 130);
    setInitializerForClass(POPUP_BUTTON_PLAY, baseButtonInitializer({"play", UpOver, CELL}));
    setInitializerForClass(POPUP_BUTTON_STOP, baseButtonInitializer({"pause", UpOver, CELL}));
    setInitializerForClass(POPUP_BUTTON_VOLUME, baseButtonInitializer({"volume", UpOver, CELL}));
    // Two cells high: 260 against the 130 of the buttons.
    setInitializerForClass(POPUP_VOLUME_BG_SKIN, baseButtonInitializer({"volume_slider_bg", BaseAlone, {130, 260}}));
    // The base has no caption settings, so the format and the alignment of the time come from the
    // wrapper alone.
    setInitializerForClass(POPUP_TIMER_SKIN, withCenteredCaption(baseButtonInitializer({"video_time", BaseAlone, CELL}),
                                                                 _formats.popupTimerLabelTextFormat));

    // Not a fixed size: the volume bar shortens the fill to show the level.
    setInitializerForClass<Button>(POPUP_VOLUME_FILL_SKIN, [this](Button& fill) {
        fill.setSkins({_textures.popupVolumeFillSkinTexture});
        // The full level, before the bar shortens it: 25 units narrower and 18 lower than the 130
        // by 260 background.
        fill.setSize(105 * scale, 242 * scale);
    });
    // Sets the two skins and no size, which is left to whoever places the bar.
    setInitializerForClass<ProgressBar>(POPUP_PROGRESS_SKIN, [this](ProgressBar& bar) {
        bar.setBackground(_textures.popupProgressBgSkinTexture);
        bar.setFillSkin(_textures.popupProgressFillSkinTexture);
    });
}

} // namespace tavelo
