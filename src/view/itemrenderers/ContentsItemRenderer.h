// The row of an entry of the table of contents: the thumbnail of its page, its title and its page number.
#pragma once

#include "model/ContentItem.h"
#include "view/itemrenderers/LibraryItemRenderer.h"

namespace tavelo {

class ImageLoader;

class ContentsItemRenderer : public LibraryItemRenderer {
    Q_OBJECT

public:
    ContentsItemRenderer();

    /// From the first of the open book's thumbnail atlases that has it. Empty where none does.
    static Texture getThumbTexture(const QString& name);

    void showItem(const ContentItem& entry);

private:
    ImageLoader* _thumb;
    Label* _pageLabel;
    Label* _titleLabel;
};

} // namespace tavelo
