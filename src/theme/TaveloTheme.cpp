#include "theme/TaveloTheme.h"

#include "platform/display/Image.h"
#include "platform/system/Trace.h"
#include "utils/Global.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavelo {
namespace {

constexpr auto FONT_MYRIAD_REGULAR = ":/fonts/SourceSans3-Regular.otf";
constexpr auto FONT_MYRIAD_BOLD = ":/fonts/SourceSans3-Bold.otf";

std::unique_ptr<DisplayObject> blackOverlay(float alpha) {
    return std::make_unique<Quad>(QSizeF(16, 16), QColor::fromRgbF(0, 0, 0, alpha));
}

} // namespace

std::unique_ptr<DisplayObject> TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY() {
    return blackOverlay(0.5F);
}

std::unique_ptr<DisplayObject> TaveloTheme::LOGIN_POPUP_OVERLAY_FACTORY() {
    return blackOverlay(0.8F);
}

TaveloTheme::TaveloTheme(Stage& topLevelContainer)
    : Theme(topLevelContainer), _formats(isOrange() ? 0xB3350B : 0x0E4B2A),
      _textures(Global::assetManager->getTextureAtlas("atlas")) {
    qCDebug(trace) << "DPI -" << qRound(QGuiApplication::primaryScreen()->physicalDotsPerInch());
    initializeFonts();
    setInitializer();
    _instance = this;
}

void TaveloTheme::initializeFonts() {
    // The regular face comes first, which makes it the one for text without a style.
    for (const Status& font :
         {registerFont(MYRIAD_PRO_REGULAR, FONT_MYRIAD_REGULAR), registerFont(MYRIAD_PRO_BOLD, FONT_MYRIAD_BOLD)}) {
        if (!font)
            qCWarning(trace).noquote() << font.error().message;
    }
}

void TaveloTheme::setInitializer() {
    setButtonInitializers();
    setLabelInitializers();
    setInputInitializers();
    setListInitializers();
    setBackgroundInitializers();
    setPopupButtonInitializers();
    setFormButtonInitializers();
    setCheckBoxInitializers();
    setBadgeInitializers();
    setMediaInitializers();
}

} // namespace tavelo
