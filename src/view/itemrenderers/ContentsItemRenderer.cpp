/*
 * Lays out a contents row with the thumbnail on the left, the page number on the right and the
 * title between them. The thumbnail and page label are created before the title, whose anchors
 * refer to both.
 */
#include "view/itemrenderers/ContentsItemRenderer.h"

#include "platform/kit/ImageLoader.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

namespace tavelo {
namespace {

constexpr QSizeF THUMB_SIZE(66, 90);
constexpr qreal INDENT = 15;

} // namespace

ContentsItemRenderer::ContentsItemRenderer()
    : _thumb(add<ImageLoader>(StyleName(), Anchors{.top = MARGIN})), _pageLabel(addPageLabel()),
      _titleLabel(addText(TaveloTheme::LIBRARY_CONTENTS_TITLE_LABEL,
                          {.left = nextTo(_thumb, MARGIN), .right = nextTo(_pageLabel, MARGIN), .bottom = MARGIN},
                          CARD_TEXT_HEIGHT)) {
    _thumb->setAspectRatioMode(Qt::IgnoreAspectRatio);
    _thumb->setFixedSize(THUMB_SIZE);
}

Texture ContentsItemRenderer::getThumbTexture(const QString& name) {
    for (int index = 0; index <= Global::BOOK_THUMBS_COUNT; ++index) {
        // An atlas that is not there is passed over like one without the picture.
        const auto atlas = Global::assetManager->getTextureAtlas(Global::thumbAtlasName(index));
        if (const Texture thumb = atlas ? atlas->getTexture(name) : Texture())
            return thumb;
    }
    return {};
}

void ContentsItemRenderer::showItem(const ContentItem& entry) {
    // Deeper entries move right: level 2 puts the thumbnail at 5 + 15 * 2 = 35.
    _thumb->setAnchor(&Anchors::left, MARGIN + INDENT * entry.level);
    // The picture's name uses the shifted page, the label the plain one: with an offset of 2, page
    // 10 looks for thumb_12.
    _thumb->setSource(getThumbTexture("thumb_" + QString::number(entry.page + Global::pageOffset)));
    _titleLabel->setText(entry.title);
    _pageLabel->setText(QString::number(entry.page));
}

} // namespace tavelo
