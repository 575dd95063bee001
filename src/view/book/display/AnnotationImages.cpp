/*
 * Builds a texture name from a family prefix, a word for the type and, for margin tabs, an ending
 * for the side, then looks it up in one atlas that serves both families.
 */
#include "view/book/display/AnnotationImages.h"

#include "utils/Global.h"

namespace tavelo {
namespace {

constexpr auto OF_THE_BOOK = "annotation_";
constexpr auto OF_THE_USER = "eannotation_";

// Type 1 of the user's family on the left margin gives "eannotation_photo_ruler_left". Types 2 and
// 6 share a word, and so a picture. A type outside 0 to 8 adds no word.
Texture textureOf(const QString& family, int type, const QString& ending = {}) {
    static const QStringList WORD_BY_TYPE = {"link",  "photo", "text", "video", "youtube",
                                             "audio", "text",  "file", "flash"};
    return Global::assetManager->getTextureAtlas("eannotation")->getTexture(family + WORD_BY_TYPE.value(type) + ending);
}

QString rulerEnding(Side side) {
    return side == Side::Left ? "_ruler_left" : "_ruler_right";
}

} // namespace

Texture AnnotationImage::getAnnotationTexture(int type) {
    return textureOf(OF_THE_BOOK, type);
}

Texture AnnotationMagentaImage::getAnnotationTexture(int type) {
    return textureOf(OF_THE_USER, type);
}

Texture AnnotationRulerImage::getAnnotationTexture(int type, Side orientation) {
    return textureOf(OF_THE_BOOK, type, rulerEnding(orientation));
}

Texture AnnotationMagentaRulerImage::getAnnotationTexture(int type, Side orientation) {
    return textureOf(OF_THE_USER, type, rulerEnding(orientation));
}

} // namespace tavelo
