#include "popups/book/PhotoFullPopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/ToggleButton.h"
#include "popups/book/PopupHeader.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"
#include "view/book/drawing/DrawingImage.h"
#include "view/panels/pen/PenOptionsPhotoPanel.h"

namespace tavelo {
namespace {

constexpr qreal HEADER_HEIGHT = 100 * TaveloTheme::scale;

} // namespace

PhotoFullPopup::PhotoFullPopup() {
    setClipsContent(true);
    add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill());
    _photo = add<ImageLoader>(StyleName(), Anchors{.top = HEADER_HEIGHT, .left = 0, .right = 0, .bottom = 0});
    _drawing = add<DrawingImage>(100, 100);
    _drawing->setPos(0, HEADER_HEIGHT);

    // Its rows carry the panel background.
    _penPanel = add<PenOptionsPhotoPanel>();
    for (const auto& [type, start] : {std::pair(TaveloEvent::START_FREE_DRAWING, &DrawingImage::startFreeDrawing),
                                      std::pair(TaveloEvent::START_DIRECT_DRAWING, &DrawingImage::startDirectDrawing),
                                      std::pair(TaveloEvent::START_DELETE_DRAWING, &DrawingImage::startDeleteDrawing)})
        // Not `this`: GCC 12 gives a lambda in a loop over bindings a wrong `this`.
        _penPanel->addEventListener(type, this,
                                    [drawing = _drawing, photo = _photo, start = start] { (drawing->*start)(photo); });
    _penPanel->addEventListener(TaveloEvent::CHANGE_DRAWING_COLOR, this, &PhotoFullPopup::onColor);
    _penPanel->addEventListener(TaveloEvent::CHANGE_DRAWING_BRUSH, this, &PhotoFullPopup::onBrush);

    // Last, so that the pen panel slides out from behind it.
    PopupHeader header(*this);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &PhotoFullPopup::close);
    _penButton = header.addButton<ToggleButton>(TaveloTheme::PEN_BUTTON);
    _penButton->setLabel(Localization::getWord("button_pen"));
    _penButton->addEventListener(Event::TRIGGERED, _penPanel, &PenOptionsPhotoPanel::toggle);
    _title = header.title();

    addEventListener(Event::ADDED_TO_STAGE, this, &PhotoFullPopup::onAdded);
    // Once it has faded: the gallery holds the photo for as long as it is open.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _photo->setSource(Texture()); });
}

void PhotoFullPopup::setSize(qreal width, qreal height) {
    BaseAnimatedPopup::setSize(width, height);
    _drawing->setImageSize(width, height - HEADER_HEIGHT);
}

void PhotoFullPopup::setTitle(const QString& text) {
    _title->setText(text);
}

void PhotoFullPopup::setSource(const Texture& texture) {
    _photo->setSource(texture);
}

void PhotoFullPopup::onAdded() {
    // The theme makes it a cell of the tool column; here it has to fit the header.
    _penButton->setFixedSize(QSizeF(HEADER_HEIGHT, HEADER_HEIGHT));
    _penPanel->init();
    _penButton->setSelected(false);
}

void PhotoFullPopup::close() {
    removeFromParentWithAnimation();
    _drawing->stopDrawing();
}

void PhotoFullPopup::onColor(const TaveloEvent& event) {
    if (const QRgb color = event.object<ColorPayload>().color; color != 0)
        _drawing->setCurrentColor(color);
}

void PhotoFullPopup::onBrush(const TaveloEvent& event) {
    if (const double size = event.object<BrushPayload>().size; size != -1)
        _drawing->setCurrentThickness(size);
}

} // namespace tavelo
