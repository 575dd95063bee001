// Lists, their rows, and how everything scrolls.

#include "platform/kit/List.h"
#include "platform/kit/ScrollContainer.h"
#include "theme/TaveloTheme.h"

namespace tavelo {
namespace {

// In pixels: the theme's scale does not apply to these.
constexpr qreal SCROLL_BAR_PADDING = 2;
constexpr qreal THUMB_MAX_WIDTH = 5;
constexpr qreal LIST_PADDING = 2;

} // namespace

void TaveloTheme::setListInitializers() {
    setInitializerForClass<ScrollContainer>(SCROLL_BAR, scrollBarInitializer);
    setInitializerForClass<Button>(SCROLL_BAR_THUMB, [this](Button& thumb) {
        thumb.setSkins({.up = _textures.scrollBarThumbUpSkinTexture, .down = _textures.scrollBarThumbDownSkinTexture});
        // Limits the width alone; the infinite height leaves the length of the thumb free.
        thumb.setMaximumSize({THUMB_MAX_WIDTH, qInf()});
    });

    // The background is copied into the initializer at registration, so the textures must be
    // loaded before. The rows further down read theirs through `this` when they are set up.
    const auto listOn = [](const Skin& background) -> Initializer<List> {
        return [background](List& list) {
            // Works for lists as well as for `ScrollContainer`, because it takes their common
            // `Scroller`.
            scrollBarInitializer(list);
            list.setBackground(background);
            list.setPadding(LIST_PADDING);
        };
    };
    for (StyleName style : {CONTENTS_LIST, MULTIMEDIA_LIST, BOOKMARKS_LIST, NOTES_LIST, ATTACHMENTS_LIST, SEARCH_LIST})
        setInitializerForClass(style, listOn(_textures.listBgSkinTexture));
    setInitializerForClass(POPUP_EXPLANATIONS_SEARCH_LIST, listOn(_textures.listItemDownSkinTexture));

    // Rows are matched by the name of their class, not by a style. A renamed class needs the same
    // change here, and the compiler will not notice if it is missing.
    for (const char* rowClass : {"ContentsItemRenderer", "MaterialsItemRenderer", "NoteItemRenderer",
                                 "BookmarkItemRenderer", "SearchItemRenderer", "ExplanationItemRenderer"}) {
        setInitializerForClassName(rowClass,
                                   [this](Control& row) { row.setBackground(_textures.listItemUpSkinTexture); });
    }
}

void TaveloTheme::scrollBarInitializer(Scroller& scroller) {
    scroller.setScrollBar({SCROLL_BAR_THUMB, SCROLL_BAR_PADDING});
}

} // namespace tavelo
