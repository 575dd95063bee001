// The details of a book that is not downloaded yet, over the whole window. Its download button raises
// `NET_DOWNLOAD_BOOK` with the `Book`, and closes it.
#pragma once

#include "net/Book.h"
#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class ImageLoader;
class Label;

class BookInformationPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    BookInformationPopup();

    void setInfo(const Book& book);

private:
    void addBands(LayoutGroup* panel);
    void addFoot(LayoutGroup* panel);
    void onDownload();

    Book _book;
    Label* _editors;
    Label* _title;
    Label* _description;
    Label* _pages;
    Label* _size;
    ImageLoader* _cover;
};

} // namespace tavelo
