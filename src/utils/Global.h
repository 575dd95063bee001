// The state that the whole reader shares: the open book's identity, and the lists that the model fills and the views
// show and change in place. It belongs to the user-interface thread.
//
// Pages have two numberings. Page files run from 1 to MAX_PAGE, as in the package. Display pages are what the user sees
// and what every record holds: -2 and -1 are the covers (files 2 and 1), 0 is blank, and from 1 on page p shows file
// p + pageOffset.
#pragma once

#include "model/ContentItem.h"
#include "model/SelectionItem.h"
#include "model/drawing/DrawingItem.h"
#include "model/list/ListItems.h"
#include "platform/display/AssetManager.h"
#include "platform/kit/FadeTransition.h"
#include "platform/kit/ListCollection.h"
#include "utils/BuildSettings.h"

#include <QPointer>

namespace tavelo {

class Global {
public:
    Global() = delete;

    static constexpr int pageOffset = 2;
    static constexpr int MIN_PAGE = -2;
    /// The space in which strokes are stored, whatever the size of the page images.
    static constexpr qreal PAGE_WIDTH = 1510;
    static constexpr qreal PAGE_HEIGHT = 2048;
    static constexpr FadeTransition TABS_TRANSITION{0.25, QEasingCurve::InOutCubic};

    static inline BuildSettings settings;
    /// The root view owns it.
    static inline QPointer<AssetManager> assetManager;

    static inline QString BOOK_USER;
    static inline QString BOOK_ID;
    static inline QString BOOK_TITLE;
    static inline QString BOOK_VERSION;
    static inline QString BOOK_DESCRIPTION;
    static inline int BOOK_THUMBS_COUNT = 1; ///< The highest index of the thumbnail atlases.
    static inline int MAX_PAGE = 152;        ///< The number of page files.
    static inline int currentPage = MIN_PAGE;

    // Opening a book, and reloading or resetting the user's data, put new collections here: a view takes them again.
    static inline SharedList<ContentItem> toc = makeList<ContentItem>(); ///< Flat: each chapter, then its sub-entries.
    static inline SharedList<MaterialItem> annotationsContentItemList = makeList<MaterialItem>();
    static inline SharedList<NoteItem> notes = makeList<NoteItem>();
    static inline SharedList<AttachmentItem> attachments = makeList<AttachmentItem>();
    static inline SharedList<BookmarkItem> bookmarks = makeList<BookmarkItem>();
    static inline SharedList<DrawingItemPtr> drawings = makeList<DrawingItemPtr>();
    static inline SharedList<SearchItem> search = makeList<SearchItem>();

    static inline std::vector<PageAnnotation> annotations;     ///< Entry n - 1 for page file n; it may end early.
    static inline std::vector<PageAnnotation> userAnnotations; ///< Entry p - 1 for display page p.
    static inline std::vector<SelectionItem> selection;        ///< Entry n - 1 for page file n.
    static inline std::vector<SelectionItem> searchHighlight;

    /// The display page that shows a page file.
    static constexpr int displayPageOf(int pageFile) { return pageFile == 2 ? MIN_PAGE : pageFile - pageOffset; }
    /// Whether a display page is neither a cover nor blank. Only these have marks, and text to select.
    static bool isInnerPage(int page) { return page >= 1 && page <= MAX_PAGE - pageOffset; }
    /// The entry of an inner page in `annotations` and `selection`.
    static size_t fileIndexOf(int page) { return size_t(page + pageOffset - 1); }
    /// What a thumbnail atlas is called, both in the package and in the asset manager.
    static QString thumbAtlasName(int index) { return "thumb" + QString::number(index); }

    // Each gives the first record of that page.
    static std::optional<BookmarkItem> getBookmarkItem(int page);
    static DrawingItemPtr getDrawingItem(int page);

    /// The chapter that describes `page` and, after a line feed, its sub-entry. Stored bookmarks hold these texts.
    static QString getBookmarkDescriptionByPage(int page);

    /// The row's own mark, if that is still on its page.
    static AnnotationItemPtr getUserAnnotationByNoteItem(const NoteItem& item);
    /// Brings the row of a note mark up to date with it, and adds one if it has none.
    static void updateNoteItem(const AnnotationItemPtr& mark);
    static void removeNoteItem(const AnnotationItemPtr& mark);

    // These do nothing for a page that cannot hold marks of the user.
    static void addUserAnnotationToPage(int page, const AnnotationItemPtr& item);
    /// Adds the mark unless it is there.
    static void updateUserAnnotationOnPage(int page, const AnnotationItemPtr& item);
    static bool removeUserAnnotationFromPage(int page, const AnnotationItemPtr& annotationItem);

    /// A text longer than `cropSize` is cut to that and gets "...".
    static QString cropText(const QString& text, int cropSize);
};

} // namespace tavelo
