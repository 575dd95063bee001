// The look of the whole interface, in orange or in green. A view gives a control one of the style names, and the theme
// does the rest when the control joins the stage. The skins are tables, in one file for each family of controls.
#pragma once

#include "platform/kit/Button.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/Theme.h"
#include "theme/SkinTextures.h"
#include "theme/StyleNames.h"
#include "theme/TextFormats.h"

namespace tavelo {

class Scroller;
class TextInput;
class ToggleButton;

class TaveloTheme : public Theme, public StyleNames {
    Q_OBJECT

public:
    /// Turns a design size into pixels, on every screen alike.
    static constexpr qreal scale = 0.5;
    /// The side of a button cell, in design units.
    static constexpr int BUTTON_SIZE = 125;

    static constexpr QLatin1String MYRIAD_PRO_REGULAR{"MyriadPro"};
    static constexpr QLatin1String MYRIAD_PRO_BOLD{"MyriadProBold"};

    static std::unique_ptr<DisplayObject> DEFAULT_POPUP_OVERLAY_FACTORY();
    static std::unique_ptr<DisplayObject> LOGIN_POPUP_OVERLAY_FACTORY();

    /// "orange" or "green". It is set before the theme is built, to match the atlas "atlas" of the asset cache.
    static inline QString theme = "green";

    /// Which textures a button's skin has: its texture base with "_up", "_over" and "_select", or without an ending.
    enum class ButtonTextures { BaseAlone, UpOver, UpSelect, UpOverSelect };

    explicit TaveloTheme(Stage& topLevelContainer);

    /// The theme that was built last; null before the first.
    static TaveloTheme* instance() { return _instance; }

    /// A picture of the theme's atlas, for the views that show one by name.
    static Texture texture(const QString& name) { return _instance->_textures.texture(name); }
    /// For the few views that make backgrounds of their own.
    const SkinTextures& textures() const { return _textures; }
    /// What the theme names and the atlas lacks. The controls that need these are drawn without them.
    const QStringList& missingTextures() const { return _textures.missing(); }

private:
    struct ButtonArt {
        const char* textureName;
        ButtonTextures textures;
        QSizeF size{BUTTON_SIZE, BUTTON_SIZE}; ///< In design units.
    };

    static bool isOrange() { return theme == "orange"; }

    void initializeFonts();
    void setInitializer();

    // ButtonSkins.cpp
    void setButtonInitializers();
    Initializer<Button> baseButtonInitializer(const ButtonArt& art);
    Initializer<Button> baseTextButtonInitializer(const ButtonArt& art);
    Initializer<ToggleButton> baseToggleButtonInitializer(const ButtonArt& art);
    Initializer<ToggleButton> baseTextToggleButtonInitializer(const ButtonArt& art);
    void materialTabOrangeButtonInitializer(ToggleButton& button) const;
    static Initializer<Button> fixedButton(const ButtonStates<Skin>& skins, QSizeF size = {BUTTON_SIZE, BUTTON_SIZE});
    static Initializer<Button> withCenteredCaption(Initializer<Button> base, const TextFormat& format,
                                                   qreal offset = 0);

    // TextSkins.cpp
    void setLabelInitializers();
    void setInputInitializers();
    static Initializer<TextInput> baseOneLineInputInitializer(const Skin& texture, QRgb color = TextFormats::WHITE);

    // ListSkins.cpp
    void setListInitializers();
    static void scrollBarInitializer(Scroller& scroller);

    // PopupSkins.cpp
    void setBackgroundInitializers();
    void setPopupButtonInitializers();
    void setFormButtonInitializers();
    void setCheckBoxInitializers();
    void setBadgeInitializers();
    void setMediaInitializers();

    static inline QPointer<TaveloTheme> _instance;

    const TextFormats _formats;
    SkinTextures _textures;
};

} // namespace tavelo
