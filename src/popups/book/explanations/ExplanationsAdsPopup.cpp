/*
 * Shows a picture that opens an address when it is tapped, and keeps it small enough for the
 * window. The size comes from the texts given for width and height, or from the picture itself
 * where one is missing. `sizePicture` is run again whenever the source, those texts, the loaded
 * picture or the stage changes, so the setters may be called in any order.
 */
#include "popups/book/explanations/ExplanationsAdsPopup.h"

#include "platform/display/Stage.h"
#include "platform/kit/ImageLoader.h"
#include "platform/system/Runtime.h"
#include "theme/TaveloTheme.h"

#include <QRegularExpression>

namespace tavelo {
namespace {

constexpr qreal MARGIN = 20 * TaveloTheme::scale;
/// What the frame takes around the picture, with a little air.
constexpr QSizeF FRAME_SIZE = QSizeF(80, 200) * TaveloTheme::scale;

// Reads the leading whole number of a text that has "px" after it: "300px" gives 300 and "12.5px"
// gives 12, while "300" and "50%" give nothing.
std::optional<qreal> pixelsOf(const QString& text) {
    static const QRegularExpression SIZE(R"(^\s*([0-9]+).*?px)");
    const QRegularExpressionMatch size = SIZE.match(text);
    return size.hasMatch() ? std::optional(size.captured(1).toDouble()) : std::nullopt;
}

} // namespace

ExplanationsAdsPopup::ExplanationsAdsPopup() : ExplanationsPopup("Information") {
    _picture = add<ImageLoader>(
        StyleName(), Anchors{.top = nextTo(header(), MARGIN), .left = MARGIN, .right = MARGIN, .bottom = MARGIN});
    _picture->addEventListener(Event::COMPLETE, this, &ExplanationsAdsPopup::sizePicture);
    _picture->addEventListener(TouchEvent::TOUCH, this, &ExplanationsAdsPopup::onPictureTouch);

    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        stage()->addEventListener(Event::RESIZE, this, &ExplanationsAdsPopup::sizePicture);
        sizePicture();
    });
}

void ExplanationsAdsPopup::setSource(const QString& address) {
    _picture->setSource(QUrl(address));
    sizePicture();
}

void ExplanationsAdsPopup::setImageWidth(const QString& width) {
    _box.width = pixelsOf(width);
    sizePicture();
}

void ExplanationsAdsPopup::setImageHeight(const QString& height) {
    _box.height = pixelsOf(height);
    sizePicture();
}

void ExplanationsAdsPopup::sizePicture() {
    // Off the stage there is no room to measure; joining it runs this again.
    if (!stage())
        return;
    const QSizeF own = _picture->source().size();
    // Each side falls back alone: a 400 x 300 picture with only a width of 200 becomes 200 x 300.
    QSizeF box(_box.width.value_or(own.width()), _box.height.value_or(own.height()));
    // The sign-in goes on only through the close button, so that must never be pushed out of the window.
    const QSizeF room = stage()->size() - FRAME_SIZE;
    // A box of 1000 x 500 in a room of 800 x 600 shrinks to 800 x 400. One that fits is never
    // enlarged.
    if (box.boundedTo(room) != box)
        box = box.scaled(room, Qt::KeepAspectRatio).boundedTo(room);
    _picture->setSize(box.width(), box.height());
}

void ExplanationsAdsPopup::onPictureTouch(const TouchEvent& event) {
    if (event.touch().phase != TouchPhase::Ended)
        return;
    // The touch ends here even when there is no address to open.
    event.stopPropagation();
    if (!_url.isEmpty())
        Runtime::current().browse(_url);
}

} // namespace tavelo
