#include "view/PublisherScreen.h"

#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"

namespace tavelo {

PublisherScreen::PublisherScreen() : LayoutGroup({}, Anchors::fill()) {
    constexpr qreal scale = TaveloTheme::scale;

    auto* background = add<ImageLoader>(StyleName(), Anchors::fill());
    // The picture may lose its proportions, so that it fills a window of any shape without bare
    // strips.
    background->setAspectRatioMode(Qt::IgnoreAspectRatio);
    background->setSource(Global::assetManager->getTexture("loading_bg"));

    const Texture picture = TaveloTheme::texture("ostrel_logo");
    auto* logo = add<ImageLoader>(StyleName(), Anchors{.bottom = picture.height(), .centerX = 0});
    logo->setSource(picture);
    _bottomLogo = logo;

    // The notice is anchored to the logo, which therefore has to be made first.
    auto* notice = add<Label>(TaveloTheme::NET_CONNECTION_COPYRIGHT_LABEL, Anchors{.top = nextTo(logo), .centerX = 0});
    notice->setSize(700 * scale, 100 * scale);
    notice->setPadding(10 * scale);
    notice->setText(Localization::getWord("connection_copyright_bookshelf"));
}

} // namespace tavelo
