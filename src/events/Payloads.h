// What the events carry. A few carry a record as it is: `NET_LOGIN` its `Credentials`, and `NET_DOWNLOAD_BOOK` of the
// information popup its `Book`.
#pragma once

#include "enum/Spread.h"
#include "filesystem/FileBrowser.h"
#include "model/AnnotationItem.h"
#include "model/drawing/DrawingItem.h"

#include <QJsonValue>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace tavelo {

/// `CONFIG_LANGUAGE_OK`
struct LanguagePayload {
    QString language;
};

/// The `NET_GET_` results of the service client.
struct ReplyPayload {
    QJsonValue reply;
};

/// `NET_BOOK_PROGRESS`
struct ProgressPayload {
    double percent;    ///< The share of the files that are here, from 0 to 1.
    qint64 growth = 0; ///< The bytes that they add to the package.
};

/// `NET_BOOK_USER_TYPE_UPDATE`
struct UserTypePayload {
    QString type;
};

/// `NET_UPDATE_BOOKSHELF_PAGE_COUNT`
struct PageCountPayload {
    int currentPage;
    int totalPages;
};

/// `CHANGE_BOOK`
struct ChangeBookPayload {
    QString folder; ///< Relative to the storage folder.
    QString id;
    QString title;
    QString description;
};

/// `NET_BOOK_DELETED`, `BOOK_DAMAGED`
struct BookIdPayload {
    QString id;
};

/// `GOTO_PAGE`, `UPDATE_CURRENT_PAGE`
struct PagePayload {
    int page; ///< A display page.
};

/// `DO_ACTION`, `DELETE_ANNOTATION`
struct MarkPayload {
    AnnotationItemPtr item;
};

/// `CLOSE` of a note popup. The mark already holds the new text.
struct NoteClosePayload {
    QString description;
    QString hint;
    AnnotationItemPtr item;
};

/// `DELETE` of a note popup.
struct NoteDeletePayload {
    AnnotationItemPtr item;
    int page;
};

/// `SEARCH`
struct SearchPayload {
    QString text;
};

/// `CHANGE_DRAWING_COLOR`
struct ColorPayload {
    QRgb color; ///< 0xRRGGBB
};

/// `CHANGE_DRAWING_BRUSH`
struct BrushPayload {
    double size;
};

/// `UPDATE_DRAWING_LINES`
struct DrawingPayload {
    DrawingItemPtr item;
};

/// `STOP_SELECTION`, for a selection that is finished.
struct SelectionPayload {
    QPointF point; ///< Where it ended, on the stage.
    QString text;
};

/// `SHOW_HINT`
struct HintPayload {
    AnnotationItemPtr item;
    QPointF position; ///< The pointer's, on the stage.
};

/// `ADD_ANNOTATION_COMPLETE`
struct PlacementPayload {
    int type;
    /// The icon's top-left corner, in fractions of the page image.
    double x;
    double y;
    Side page;
    int pageNumber;              ///< A display page.
    std::optional<QString> text; ///< For a note that is made from a selection.
};

/// `ERROR` of a form: a text for the user, from the word list.
struct MessagePayload {
    QString message;
};

/// `SAVE` of the forms that take a file: document, audio and video.
struct FilePayload {
    QString caption;
    PickedFile file;
};

/// `UPDATE_MEDIA_PROGRESS`, in seconds.
struct MediaProgressPayload {
    double currentTime;
    double totalTime;
};

/// `UPDATE_MEDIA_VOLUME`, from 0 to 1.
struct MediaVolumePayload {
    double volume;
};

/// `DOWNLOAD` of the list of explanations.
struct ExplanationPayload {
    QString id;
};

/// `SAVE` of the upload form.
struct UploadPayload {
    QString sharing; ///< A `SharingType`.
    bool includeMarks;
    QString name;
    QString description;
};

/// `SAVE` of the rating popup.
struct RatingPayload {
    int stars; ///< From 1 to 5.
};

/// `NET_RELOAD_EXPLANATIONS`: the names of the data files that a download has replaced. Without it all three are read
/// again.
struct ReloadPayload {
    QStringList files;
};

} // namespace tavelo
