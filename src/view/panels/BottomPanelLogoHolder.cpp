/*
 * Fits the logo by hand at every layout, up to its texture's size times the theme's scale.
 */
#include "view/panels/BottomPanelLogoHolder.h"

#include "platform/display/Image.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

BottomPanelLogoHolder::BottomPanelLogoHolder() : _logo(add<Image>(TaveloTheme::texture("logo"))) {
    setPadding(QMarginsF(40, 10, 40, 10) * TaveloTheme::scale);
}

void BottomPanelLogoHolder::layout() {
    const QSizeF largest = _logo->skin().size() * TaveloTheme::scale;
    // A logo of 200 by 100 in a room of 100 by 80 becomes 100 by 50.
    QRectF box({}, largest.scaled(largest.boundedTo(contentRect().size()), Qt::KeepAspectRatio));
    box.moveCenter(rect().center());
    _logo->arrange(box);
}

} // namespace tavelo
