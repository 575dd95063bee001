// The theme's atlas, and the stretchable skins that are cut from it.
#pragma once

#include "platform/display/Skin.h"
#include "platform/display/TextureAtlas.h"

namespace tavelo {

class SkinTextures {
    // The skins below are cut with these, so they have to come first.
    const std::shared_ptr<const TextureAtlas> _atlas;
    QStringList _missing;

public:
    explicit SkinTextures(std::shared_ptr<const TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

    /// A name that the atlas lacks gives an empty texture, and is remembered.
    Texture texture(const QString& name);
    const QStringList& missing() const { return _missing; }

    const Skin buttonPanelBg = nineSlice("panel");
    const Skin greenPanelBg = nineSlice("popup_light");
    const Skin scrollBarThumbUpSkinTexture = threeSlice("scrollbar_thumb_up", Qt::Vertical);
    const Skin scrollBarThumbDownSkinTexture = threeSlice("scrollbar_thumb_down", Qt::Vertical);
    const Skin listBgSkinTexture = nineSlice("list_bg");
    const Skin listItemUpSkinTexture = nineSlice("list_item_up");
    const Skin listItemDownSkinTexture = nineSlice("list_item_over");
    const Skin listItemSelectSkinTexture = nineSlice("list_item_select");
    const Skin popupLightBgSkinTexture = nineSlice("popup_light");
    const Skin popupDarkBgSkinTexture = nineSlice("popup_dark");
    const Skin popupProgressBgSkinTexture = threeSlice("video_progress_track", Qt::Horizontal);
    const Skin popupProgressFillSkinTexture = threeSlice("video_progress", Qt::Horizontal);
    const Skin popupVolumeFillSkinTexture = texture("volume_slider");
    const Skin hintBgSkinTexture = nineSlice("hint_bg", {2, 2, 4, 4});
    const Skin popupMagentaDarkBgSkinTexture = nineSlice("magenta_dark_bg");
    const Skin popupExplanationsGreyBgSkinTexture = nineSlice("explanations_greay_bg");
    const Skin popupExplanationsGreyDarkBgSkinTexture = nineSlice("explanations_grey_dark_bg");
    const Skin popupLanguageBgSkinTexture = nineSlice("language_popup_bg");
    const Skin popupLanguageSelectButtonTexture = nineSlice("language_popup_select_button");
    const Skin popupLanguageUnSelectButtonTexture = nineSlice("language_popup_unselect_button");
    const Skin popupLanguageAcceptButtonTexture = nineSlice("language_popup_accept_button");
    const Skin popupExplanationsOkButtonTexture = nineSlice("blue_dark_bg");
    const Skin materialFilterBarBgSkinTexture = nineSlice("material_filter_bar", {2, 2, 10, 28});
    const Skin materialFilterSelectBarBgSkinTexture = nineSlice("material_filter_select_bar", {2, 2, 10, 28});
    const Skin materialFilterItemBarBgSkinTexture = nineSlice("material_filter_item_bar", {1, 1, 2, 30});
    const Skin textInputLinkBgSkinTexture = nineSlice("textinput_link_bg", {2, 2, 4, 4});
    const Skin textInputSearchBgSkinTexture = nineSlice("searchinput_bg", {2, 2, 4, 4});
    const Skin popupExplanationsInputSkinTexture = nineSlice("explanations_input", {2, 2, 4, 4});
    const Skin popupExplanationsReadOnlySkinTexture = nineSlice("explanations_read_only", {2, 2, 4, 4});
    const Skin netConnectionErrorBgSkinTexture = nineSlice("connection_bg");
    const Skin netConnectionErrorButtonBgSkinTexture = nineSlice("connection_button_bg");
    const Skin netConnectionWhiteBgSkinTexture = nineSlice("connection_button_bg");
    const Skin netConnectionBlueBgSkinTexture = nineSlice("connection_blue_bg");
    const Skin netConnectionPurpleBgSkinTexture = nineSlice("enter_code_button_bg");
    const Skin netConnectionWhiteBottomBgSkinTexture = nineSlice("enter_code_bottom", {2, 2, 4, 4});
    const Skin netConnectionLoginInputSkinTexture = nineSlice("login_input_text");

private:
    Skin nineSlice(const QString& name, const QRectF& grid = {1, 1, 2, 2});
    Skin threeSlice(const QString& name, Qt::Orientation direction);
};

} // namespace tavelo
