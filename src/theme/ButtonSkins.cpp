// The buttons of the bars, panels and tabs, and the four builders that make a skin from a texture base.

#include "platform/kit/ToggleButton.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

// Shared by the captions at the bottom of text buttons and the centred one of the page counter, so
// a change moves both.
constexpr qreal CAPTION_OFFSET = -6 * TaveloTheme::scale;

} // namespace

using enum TaveloTheme::ButtonTextures;

// Registers one initializer per style from tables, so a new plain button needs just a row. The
// builders run here and look their textures up at once, which means that the textures must be
// loaded before this is called. The initializers themselves run later, when a control is set up.
void TaveloTheme::setButtonInitializers() {
    enum Builder { ICON, TEXT, ICON_TOGGLE, TEXT_TOGGLE };
    const struct {
        StyleName style;
        Builder builder;
        ButtonArt art;
    } buttons[] = {
        // The bottom bar
        {PREVIOUS_PAGE_BUTTON, ICON, {"previouspage", UpOver}},
        {NEXT_PAGE_BUTTON, ICON, {"nextpage", UpOver}},
        {GO_BUTTON, TEXT, {"go", UpOver}},
        {BOOKMARKS_BUTTON, TEXT_TOGGLE, {"bookmarks", UpOverSelect}},
        {MAXIMIZE_BUTTON, TEXT, {"minim", UpOver}},
        {MINIMIZE_BUTTON, TEXT, {"maxim", UpOver}},
        {CONFIG_BUTTON, TEXT, {"config", UpOver}},
        {BOOKSHELF_BUTTON, TEXT, {"bookshelf", UpOver}},
        {PORTAL_BUTTON, TEXT, {"portal", UpOver}},
        {EXIT_BUTTON, TEXT, {"exit", UpOver}},
        {ISSUES_BUTTON, TEXT, {"issue", UpOver}},
        {EXAMS_BUTTON, TEXT, {"exams", UpOver}},

        // The tool column
        {CURSOR_BUTTON, TEXT_TOGGLE, {"cursor", UpOverSelect}},
        {LIBRARY_BUTTON, TEXT_TOGGLE, {"library", UpOverSelect}},
        {SELECT_BUTTON, TEXT_TOGGLE, {"select", UpOverSelect}},
        {UN_SELECT_BUTTON, TEXT_TOGGLE, {"unselect", UpOverSelect}},
        {PEN_BUTTON, TEXT_TOGGLE, {"lapsi", UpOverSelect}},
        {PEN_FREE_BUTTON, TEXT_TOGGLE, {"lapsi", UpOverSelect}},
        {NOTES_BUTTON, TEXT_TOGGLE, {"notes", UpOverSelect}},
        {ATTACH_BUTTON, TEXT_TOGGLE, {"attach", UpOverSelect}},
        {TOOLS_BUTTON, TEXT_TOGGLE, {"tools", UpOverSelect}},
        {SYNCHRONIZE_BUTTON, TEXT_TOGGLE, {"synchronize", UpSelect}},

        // The pen panels
        {PEN_FREE_BUTTON2, TEXT_TOGGLE, {"lapsi2", UpOverSelect}},
        {PEN_DIRECT_BUTTON, TEXT_TOGGLE, {"line", UpOverSelect}},
        {PEN_DELETE_BUTTON, TEXT_TOGGLE, {"erase", UpOverSelect}},
        {PEN_SIZE_SMALL_BUTTON, ICON_TOGGLE, {"brush1", UpOverSelect}},
        {PEN_SIZE_MIDDLE_BUTTON, ICON_TOGGLE, {"brush2", UpOverSelect}},
        {PEN_SIZE_BIG_BUTTON, TEXT_TOGGLE, {"brush3", UpOverSelect}},
        {PEN_COLOR_RED_BUTTON, ICON_TOGGLE, {"color1", UpOverSelect}},
        {PEN_COLOR_BLUE_BUTTON, ICON_TOGGLE, {"color2", UpOverSelect}},
        {PEN_COLOR_GREEN_BUTTON, ICON_TOGGLE, {"color3", UpOverSelect}},

        // The synchronize and attachment panels
        {SYNCHRONIZE_DOWNLOAD_BUTTON, TEXT_TOGGLE, {"synchronize_download", UpOver}},
        {SYNCHRONIZE_UPLOAD_BUTTON, TEXT_TOGGLE, {"synchronize_upload", UpOver}},
        {SYNCHRONIZE_DEFAULT_BUTTON, TEXT_TOGGLE, {"synchronize_default", UpOver}},
        {ATTACH_DOCUMENT_BUTTON, TEXT_TOGGLE, {"attach_document", UpOver}},
        {ATTACH_LINK_BUTTON, TEXT_TOGGLE, {"attach_link", UpOver}},
        {ATTACH_YOUTUBE_BUTTON, TEXT_TOGGLE, {"attach_youtube", UpOver}},
        {ATTACH_PHOTO_BUTTON, TEXT_TOGGLE, {"attach_photo", UpOver}},
        {ATTACH_VIDEO_BUTTON, TEXT_TOGGLE, {"attach_video", UpOver}},
        {ATTACH_AUDIO_BUTTON, TEXT_TOGGLE, {"attach_audio", UpOver}},

        // The library
        {LIBRARY_CONTENT_BUTTON, TEXT_TOGGLE, {"library", UpOverSelect}},
        {MATERIAL_BACK_BUTTON, TEXT_TOGGLE, {"back", UpOverSelect}},
        {SEARCH_FIND_BUTTON, ICON, {"search_btn", UpOver, {60, 60}}},
        {SEARCH_CANCEL_BUTTON, ICON, {"search_cancel_btn", UpOver, {60, 60}}},

        // The settings
        {CONFIG_BUTTON_TABLET0, TEXT_TOGGLE, {"tablet_0", UpOverSelect}},
        {CONFIG_BUTTON_TABLET1, TEXT_TOGGLE, {"tablet_1", UpOverSelect}},
        // The explanations are a switch too, and show whether they are on in the same way.
        {CONFIG_BUTTON_EXPLANATIONS0, TEXT_TOGGLE, {"tablet_0", UpOverSelect}},
        {CONFIG_BUTTON_EXPLANATIONS1, TEXT_TOGGLE, {"tablet_1", UpOverSelect}},
        {CONFIG_BUTTON_INTERFACE, TEXT_TOGGLE, {"interface", UpOverSelect}},
        {CONFIG_BUTTON_BACKGROUND, TEXT_TOGGLE, {"background", UpOverSelect}},
        {CONFIG_BUTTON_LANGUAGE, TEXT_TOGGLE, {"language", UpOverSelect}},
        {CONFIG_BUTTON_ABOUT, TEXT_TOGGLE, {"about", UpOverSelect}},
        {CONFIG_BUTTON_INTERFACE_ORANGE, TEXT_TOGGLE, {"orange", UpOverSelect}},
        {CONFIG_BUTTON_INTERFACE_GREEN, TEXT_TOGGLE, {"green", UpOverSelect}},
        {CONFIG_BUTTON_BACKGROUND_WHITE, TEXT_TOGGLE, {"white", UpOverSelect}},
        {CONFIG_BUTTON_BACKGROUND_GRAY, TEXT_TOGGLE, {"grey", UpOverSelect}},

        // The shelf
        {BOOKSHELF_BUTTON_USER, TEXT, {"user", UpOver}},
        {BOOKSHELF_BUTTON_PORTAL, TEXT, {"portal_login", UpOver}},
        {BOOKSHELF_BUTTON_CLOSE, TEXT, {"exit_user", UpOver}},
        {BOOKSHELF_BUTTON_HOME, TEXT, {"reset", UpOver}},
        {BOOKSHELF_BUTTON_HELP, TEXT, {"help", UpOver}},
        {BOOKSHELF_BUTTON_DELETE, TEXT, {"delete", UpOver}},
        {BOOKSHELF_BUTTON_LOGOUT, TEXT, {"logoff", UpOver}},
        {BOOKSHELF_BUTTON_LOGIN, TEXT, {"login", UpOver}},

        // The selection popup
        {SELECT_TEXT_BUTTON, TEXT, {"select_text", BaseAlone}},
        {SELECT_TEXT_NOTE_BUTTON, TEXT, {"select_text_note", BaseAlone}},
    };
    for (const auto& [style, builder, art] : buttons) {
        // The plain and the toggle builders return different types, and one conditional expression
        // cannot yield both. The type also decides whether the style is registered for `Button` or
        // for `ToggleButton`.
        if (builder == ICON || builder == TEXT)
            setInitializerForClass(style,
                                   builder == ICON ? baseButtonInitializer(art) : baseTextButtonInitializer(art));
        else
            setInitializerForClass(style, builder == ICON_TOGGLE ? baseToggleButtonInitializer(art)
                                                                 : baseTextToggleButtonInitializer(art));
    }

    // Kept apart from the table above because these tabs need a second step after the common
    // builder.
    const struct {
        StyleName style;
        const char* textureName;
    } tabs[] = {
        {LIBRARY_MATERIAL_BUTTON, "material"}, {LIBRARY_TEACHER_BUTTON, "bookteacher"},
        {LIBRARY_SEARCH_BUTTON, "search"},     {MATERIAL_MULTIMEDIA_BUTTON, "multimedia"},
        {MATERIAL_NOTES_BUTTON, "note"},       {MATERIAL_BOOKMARKS_BUTTON, "bookmark"},
    };
    for (const auto& [style, textureName] : tabs) {
        // Built once per tab, outside the lambda, so that the textures are not looked up again for
        // every control. The lambda keeps its own copy, as this one ends with the loop.
        const auto base = baseTextToggleButtonInitializer({textureName, UpOverSelect});
        // The control type is spelled out because a bare lambda gives the template nothing to
        // deduce it from.
        setInitializerForClass<ToggleButton>(style, [this, base](ToggleButton& tab) {
            base(tab);
            // Must follow `base`, which sets the ordinary caption format and would otherwise
            // overwrite the orange one.
            materialTabOrangeButtonInitializer(tab);
        });
    }

    // Twice as wide as it is high. The text builder puts the caption at the bottom, and
    // `withCenteredCaption` then moves it to the middle and gives it its own format.
    const auto counter = baseTextButtonInitializer({"pagenumbers", UpOver, {2 * BUTTON_SIZE, BUTTON_SIZE}});
    setInitializerForClass(PAGE_COUNTER_BUTTON,
                           withCenteredCaption(counter, _formats.pageCounterLabelTextFormat, CAPTION_OFFSET));
}

// Turns a texture base into the skins of a button. {"bookmarks", UpOverSelect} asks for
// "bookmarks_up", "bookmarks_over" and "bookmarks_select", while {"select_text", BaseAlone} asks
// for "select_text" itself. The lookup happens during this call, so the initializer it returns
// carries finished skins.
Theme::Initializer<Button> TaveloTheme::baseButtonInitializer(const ButtonArt& art) {
    const auto texture = [&](const char* ending) { return _textures.texture(QString(art.textureName) + ending); };
    ButtonStates<Skin> skins{.up = texture(art.textures == BaseAlone ? "" : "_up")};
    if (art.textures == UpOver || art.textures == UpOverSelect)
        skins.hover = texture("_over");
    // With `UpSelect` no "_over" texture is asked for: "synchronize" needs just "synchronize_up"
    // and "synchronize_select".
    if (art.textures == UpSelect || art.textures == UpOverSelect) {
        skins.selected = texture("_select");
        // A selected button that is disabled looks like one that is not selected.
        skins.selectedDisabled = skins.up;
    }
    // The size is still unscaled here; `fixedButton` applies the scale, so a caller must not do it
    // as well.
    return fixedButton(skins, art.size);
}

Theme::Initializer<Button> TaveloTheme::baseTextButtonInitializer(const ButtonArt& art) {
    // The skins are settled now, but the caption format is read through `this` each time a button
    // is set up. The theme therefore has to outlive the use of its initializers.
    return [this, base = baseButtonInitializer(art)](Button& button) {
        base(button);
        button.setLabelFormats({_formats.buttonLabelTextFormat});
        button.setVerticalAlign(Align::End, CAPTION_OFFSET);
    };
}

// An initializer for `Button` also accepts a `ToggleButton`, so nothing is added but the type
// under which it is registered. The look of the selected state comes from `art.textures`.
Theme::Initializer<ToggleButton> TaveloTheme::baseToggleButtonInitializer(const ButtonArt& art) {
    return baseButtonInitializer(art);
}

// The same conversion as above, with the caption of the text builder.
Theme::Initializer<ToggleButton> TaveloTheme::baseTextToggleButtonInitializer(const ButtonArt& art) {
    return baseTextButtonInitializer(art);
}

// Runs while a tab is being set up, so the colour of the theme is asked for at that moment and not
// at registration. In another colour the tab keeps what its base gave it.
void TaveloTheme::materialTabOrangeButtonInitializer(ToggleButton& button) const {
    if (!isOrange())
        return;
    const TextFormat& orange = _formats.buttonLabelOrangeTextFormat;
    // The resting caption keeps the ordinary format; orange marks the tab under the pointer and
    // the selected one.
    button.setLabelFormats({.up = _formats.buttonLabelTextFormat, .hover = orange, .selected = orange});
}

Theme::Initializer<Button> TaveloTheme::fixedButton(const ButtonStates<Skin>& skins, QSizeF size) {
    // Copies the skins and the size, so the initializer stays usable after the arguments are gone.
    return [=](Button& button) {
        button.setSkins(skins);
        button.setFixedSize(size * scale);
        // The touch area matches the visible size. A caller that wants a larger one has to set it
        // after this initializer has run, as the checkboxes do.
        button.setMinimumTouchSize(size * scale);
    };
}

// Wraps another initializer and replaces its caption settings; skins and sizes pass through
// unchanged.
Theme::Initializer<Button> TaveloTheme::withCenteredCaption(Initializer<Button> base, const TextFormat& format,
                                                            qreal offset) {
    return [=, base = std::move(base)](Button& button) {
        // Has to come first: a base from `baseTextButtonInitializer` aligns the caption to the
        // bottom, and run last it would undo the centring.
        base(button);
        button.setLabelFormats({format});
        button.setVerticalAlign(Align::Center, offset);
    };
}

} // namespace tavelo
