/*
 * Lays out a book's details as a column of bands with a foot below, and the cover at its left. The
 * constructor builds the empty parts once, and `setInfo` fills them, so the same popup can show
 * one book after another. The book is kept for the download event.
 */
#include "popups/connection/BookInformationPopup.h"

#include "events/TaveloEvent.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal INDENT = 30 * SCALE;

} // namespace

BookInformationPopup::BookInformationPopup() {
    setAnchors(Anchors::fill());

    // Moved to the right to make room for the cover. The panel spans -200 to 800 units around the
    // centre, and the cover, overlapping it by 6, spans -790 to -194, so that the pair as a whole
    // is nearly centred.
    auto* panel = add<LayoutGroup>(StyleName(), Anchors{.centerX = 300 * SCALE, .centerY = 0});
    panel->setLayout(VerticalLayout{.horizontalAlign = Align::Stretch});
    panel->setWidth(1000 * SCALE);
    addBands(panel);
    addFoot(panel);

    _cover = add<ImageLoader>(StyleName(), Anchors{.right = nextTo(panel, -6 * SCALE), .centerY = 0});
    _cover->setSize(596 * SCALE, 800 * SCALE);
    // Reads the size set just above, so the two calls must stay in this order.
    _cover->setLargestBox(_cover->size());

    add<Button>(TaveloTheme::BOOKSHELF_BUTTON_CLOSE, Anchors{.top = 0, .right = 0})
        ->addEventListener(Event::TRIGGERED, this, &BookInformationPopup::removeFromParentWithAnimation);
}

// Must be called before the popup is used: until then the labels are empty and the download button
// would raise an empty book.
void BookInformationPopup::setInfo(const Book& book) {
    _book = book;
    _editors->setText(book.editors);
    _title->setText(book.title);
    _description->setText(book.description);
    // The service names no price.
    _pages->setText(Localization::getWord("connection_page_label") + ": " + book.pages + '\n' +
                    Localization::getWord("connection_price_label") + ": -");
    _size->setText(book.total_size);
    // The cover is given by its URL here.
    _cover->setSource(QUrl(book.medium_photo_url));
}

void BookInformationPopup::addBands(LayoutGroup* panel) {
    // The bands set no width: the panel's column stretches them to its own. Longer texts are
    // shrunk to fit the fixed height.
    const auto addBand = [panel](const Skin& skin, StyleName style) {
        auto* band = panel->add<Label>(style);
        band->setHeight(120 * SCALE);
        band->setPadding({INDENT, 6 * SCALE, INDENT, 6 * SCALE});
        band->setBackground(skin);
        band->setFitting(Label::Fitting::Shrink);
        return band;
    };
    const SkinTextures& skins = TaveloTheme::instance()->textures();
    _editors = addBand(skins.netConnectionPurpleBgSkinTexture, TaveloTheme::NET_CONNECTION_INFO1_LABEL);
    _title = addBand(skins.netConnectionWhiteBgSkinTexture, TaveloTheme::NET_CONNECTION_INFO2_LABEL);
    _description = addBand(skins.netConnectionPurpleBgSkinTexture, TaveloTheme::NET_CONNECTION_INFO3_LABEL);
    _pages = addBand(skins.netConnectionWhiteBottomBgSkinTexture, TaveloTheme::NET_CONNECTION_INFO4_LABEL);
}

void BookInformationPopup::addFoot(LayoutGroup* panel) {
    auto* foot = panel->add<LayoutGroup>();
    foot->setPadding({0, INDENT, 0, 0});

    // Comes first, because the caption and the download button are both anchored to it.
    _size = foot->add<Label>(TaveloTheme::NET_CONNECTION_INFO6_LABEL, Anchors{.right = 0, .bottom = 0});
    _size->setSize(200 * SCALE, 50 * SCALE);
    _size->setPadding({INDENT / 2, 0, INDENT / 2, 0});
    _size->setBackground(TaveloTheme::instance()->textures().netConnectionWhiteBgSkinTexture);
    _size->setFitting(Label::Fitting::Shrink);

    auto* caption = foot->add<Label>(TaveloTheme::NET_CONNECTION_INFO5_LABEL,
                                     Anchors{.right = 0, .bottom = nextTo(_size, 6 * SCALE)});
    // Copied once. A later change to the width of the size label would not reach the caption.
    caption->setWidth(_size->width());
    caption->setText(Localization::getWord("connection_size_label"));

    auto* download =
        foot->add<Button>(TaveloTheme::NET_CONNECTION_PURPLE_BUTTON, Anchors{.top = 0, .right = nextTo(_size, INDENT)});
    download->setLabel(Localization::getWord("connection_download_button"));
    download->addEventListener(Event::TRIGGERED, this, &BookInformationPopup::onDownload);
}

void BookInformationPopup::onDownload() {
    // The event carries the book, so a listener need not ask the popup for it. It is raised before
    // the popup starts to close.
    dispatchEvent(TaveloEvent(TaveloEvent::NET_DOWNLOAD_BOOK, _book));
    removeFromParentWithAnimation();
}

} // namespace tavelo
