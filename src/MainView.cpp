#include "MainView.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/OptionsSerializer.h"
#include "platform/system/Runtime.h"
#include "platform/system/Window.h"
#include "popups/connection/BookshelfPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

QString assetsFolder() {
    return Runtime::current().folders().application + "/assets/";
}

/// Files of the assets folder, without their endings.
struct StartupAssets {
    QString background = "theme/loading_bg";
    QString markAtlas = "eannotation/eannotation";
    QString themeAtlas = "theme/" + TaveloTheme::theme + "/atlas";
};

void failToStart(const QString& culprit) {
    Runtime::current().fail("Tavelo cannot start: a part of it is missing or damaged. Please install it again.\n" +
                            culprit);
}

} // namespace

MainView::MainView() {
    Global::assetManager = &_assets;
    addEventListener(Event::ADDED_TO_STAGE, this, &MainView::onInit);
    addEventListener(TaveloEvent::UPDATE_RESIZE, this, &MainView::onStageResize);
}

MainView::~MainView() = default;

void MainView::onInit() {
    PopUpManager::setRoot(this);
    stage()->addEventListener(Event::RESIZE, this, &MainView::onStageResize);
    onStageResize();

    const Options options = OptionsSerializer::getOptions();
    if (const Status words = Localization::load(options.language); !words)
        return failToStart(words.error().message);
    TaveloTheme::theme = options.theme;

    const StartupAssets files;
    _assets.enqueue(assetsFolder() + files.background + ".jpg");
    for (const QString& atlas : {files.markAtlas, files.themeAtlas}) {
        _assets.enqueue(assetsFolder() + atlas + ".png");
        _assets.enqueue(assetsFolder() + atlas + ".xml");
    }
    _assets.loadQueue(this, [this](double ratio) { onProgressPreload(ratio); });
}

void MainView::onProgressPreload(double ratio) {
    if (ratio < 1)
        return;

    const StartupAssets files;
    if (!_assets.getTexture("loading_bg"))
        return failToStart(assetsFolder() + files.background + ".jpg");
    for (const QString& atlas : {files.markAtlas, files.themeAtlas}) {
        if (!_assets.getTextureAtlas(atlas.section('/', -1)))
            return failToStart(assetsFolder() + atlas + ".png, .xml");
    }
    _theme = std::make_unique<TaveloTheme>(*stage());
    if (!_theme->missingTextures().isEmpty())
        return failToStart(assetsFolder() + files.themeAtlas + ".xml: " + _theme->missingTextures().constFirst());

    _bookshelfPopup = make<BookshelfPopup>();
    _bookshelfPopup->addEventListener(TaveloEvent::NET_LOGOUT, this, &MainView::onUserLogout);
    _bookshelfPopup->addEventListener(TaveloEvent::NET_BOOK_USER_TYPE_UPDATE, this, &MainView::onUserTypeUpdate);
    onShowBookshelf();
    Window::current().setCover({});
}

void MainView::onStageResize() {
    setSize(stage()->width(), stage()->height());
}

void MainView::onShowBookshelf() {
    addChild(_bookshelfPopup);
}

void MainView::onUserLogout() {
    _bookshelfPopup->removeFromParent();
    _bookshelfPopup->clear();
    _uiStyle = UIStyle::UI_READER;
    onShowBookshelf();
}

void MainView::onUserTypeUpdate(const TaveloEvent& event) {
    static const QHash<QString, UIStyle> STYLES = {
        {"reader", UIStyle::UI_READER}, {"student", UIStyle::UI_STUDENT}, {"professor", UIStyle::UI_TEACHER}};
    _uiStyle = STYLES.value(event.object<UserTypePayload>().type, _uiStyle);
}

} // namespace tavelo
