/*
 * Builds the logo, spinner, caption and percentage once in the constructor; afterwards only
 * `setProgress` changes what is shown.
 */
#include "view/LoadingView.h"

#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"
#include "view/Spinner.h"

namespace tavelo {

LoadingView::LoadingView() {
    constexpr qreal scale = TaveloTheme::scale;

    const Texture logo = TaveloTheme::texture("logo");
    // The offset grows with the picture: a logo 100 high sits 150 above the middle.
    add<ImageLoader>(StyleName(), Anchors{.centerX = 0, .centerY = -1.5 * logo.height()})->setSource(logo);

    auto* spinner = add<Spinner>(Anchors::center());
    auto* loadingLabel = add<Label>(TaveloTheme::NET_CONNECTION_COPYRIGHT_LABEL,
                                    Anchors{.top = nextTo(spinner, spinner->measure().height() / 2), .centerX = 0});
    loadingLabel->setSize(600 * scale, 300 * scale);
    loadingLabel->setPadding(10 * scale);
    loadingLabel->setText(Localization::getWord("connection_loading_book"));

    _headerLabel = add<Label>(TaveloTheme::POPUP_TITLE_LABEL, Anchors::center());
    // Needs `_headerLabel`, so it follows the label's creation. The number is shown as given, here
    // "0 %", with no limit applied.
    setProgress(0);
}

void LoadingView::setProgress(int percent) {
    _headerLabel->setText(QString::number(percent) + " %");
}

} // namespace tavelo
