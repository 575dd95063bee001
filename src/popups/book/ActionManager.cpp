/*
 * Chooses by a mark's type between the browser, the file opener and a popup, which is sized,
 * filled from the mark and laid over the stage. The popups are made in the constructor and reused,
 * so each case sets the size and content again before or just after showing. Notes are the case
 * that reports back: the note popup's closing updates the stored note, and its deletion is passed
 * on as this object's own `DELETE`. Both answers first take the two note listeners off again.
 */
#include "popups/book/ActionManager.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "platform/display/Stage.h"
#include "platform/system/Trace.h"
#include "platform/system/Window.h"
#include "popups/book/AudioPopup.h"
#include "popups/book/InformationPopup.h"
#include "popups/book/NotePopup.h"
#include "popups/book/PhotoGalleryPopup.h"
#include "popups/book/QuizPopup.h"
#include "popups/book/video/VideoPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

#include <QJsonArray>
#include <QUrl>

namespace tavelo {
namespace {

constexpr qreal scale = TaveloTheme::scale;
// The popup sizes are written in design units and multiplied once here, so the cases below pass
// them on unchanged.
constexpr QSizeF TEXT_POPUP_SIZE = QSizeF(830, 660) * scale;
constexpr QSizeF VIDEO_POPUP_SIZE = QSizeF(1280, 920) * scale;
constexpr QSizeF AUDIO_POPUP_SIZE = QSizeF(830, 390) * scale;

// Read at each opening rather than kept, so a gallery or quiz opened after the window was resized
// gets a size that fits it.
QSize stageSize() {
    return ActionManager::cappedSize(Window::current().stage().size());
}

QString youtubeAddress(const QString& id) {
    // Encoded, so that an id can only ever be the value of its own key.
    return Global::settings.youtubeUrl + "/watch?v=" + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

ActionManager::ActionManager()
    : _photoGalleryPopup(makePopup<PhotoGalleryPopup>()), _informationPopup(makePopup<InformationPopup>()),
      _notePopup(makePopup<NotePopup>()), _videoPopup(makePopup<VideoPopup>()), _audioPopup(makePopup<AudioPopup>()),
      _quizPopup(makePopup<QuizPopup>()) {}

template <class T>
T* ActionManager::makePopup() {
    // The unique pointer holds the popup until it has a parent. From then on this object deletes
    // it as its `QObject` child, and the raw pointer returned is only a reference.
    auto popup = std::make_unique<T>();
    popup->setParent(this);
    return popup.release();
}

// Each side is cut to whole pixels and capped on its own, so the proportions may change: 1920 by
// 1080 gives 1024 by 768, and 1000.6 by 600 gives 1000 by 600.
QSize ActionManager::cappedSize(QSizeF stage) {
    return {std::min(int(stage.width()), GALLERY_WIDTH), std::min(int(stage.height()), GALLERY_HEIGHT)};
}

// A null item does nothing, and neither does a type without a case below. The keys read from
// `actions` depend on the type, and a missing one reads as an empty string or array.
void ActionManager::takeAction(const AnnotationItemPtr& item) {
    if (!item)
        return;
    const QJsonObject& actions = item->actions;
    switch (item->type) {
    case Annotation::TYPE_LINK:
        _openURL.takeAction(actions);
        break;
    case Annotation::TYPE_PHOTO: {
        const QSize size = stageSize();
        _photoGalleryPopup->setGallerySize(size.width(), size.height());
        _photoGalleryPopup->setSize(size.width(), size.height());
        show(_photoGalleryPopup);
        _photoGalleryPopup->setPhotos(actions.value("photos").toArray());
        break;
    }
    case Annotation::TYPE_INFORMATION:
        _informationPopup->setSize(TEXT_POPUP_SIZE.width(), TEXT_POPUP_SIZE.height());
        _informationPopup->setTitle(actions.value("titleText").toString());
        _informationPopup->setInformation(actions.value("bodyText").toString());
        show(_informationPopup);
        break;
    case Annotation::TYPE_VIDEO:
        // Shown first: joining the stage resets the time that playing then moves on.
        _videoPopup->setInitialSize(VIDEO_POPUP_SIZE.width(), VIDEO_POPUP_SIZE.height());
        show(_videoPopup);
        _videoPopup->setData(actions);
        break;
    case Annotation::TYPE_AUDIO:
        _audioPopup->setInitialSize(AUDIO_POPUP_SIZE.width(), AUDIO_POPUP_SIZE.height());
        show(_audioPopup);
        _audioPopup->setData(actions);
        break;
    case Annotation::TYPE_YOUTUBE:
        // Goes the same way as a plain link, with an `actions` object built here that holds the
        // address and a target.
        _openURL.takeAction({{"url", youtubeAddress(actions.value("id").toString())}, {"linkTarget", "_blank"}});
        break;
    case Annotation::TYPE_NOTE:
        _notePopup->setSize(TEXT_POPUP_SIZE.width(), TEXT_POPUP_SIZE.height());
        _notePopup->setItem(item);
        show(_notePopup);
        // Added at each showing, because `stopListeningToNote` removes both when the note is
        // closed or deleted. A listener added here must also be removed there.
        _notePopup->addEventListener(TaveloEvent::CLOSE, this, &ActionManager::onNoteClosed);
        _notePopup->addEventListener(TaveloEvent::DELETE, this, &ActionManager::onNoteDeleted);
        break;
    case Annotation::TYPE_QUIZ: {
        const QSize size = stageSize();
        _quizPopup->setItem(item);
        _quizPopup->setSize(size.width(), size.height());
        show(_quizPopup);
        break;
    }
    case Annotation::TYPE_FILE:
        traceFailure("Cannot open a document", FileBrowser::openFile(actions.value("name").toString()));
        break;
    default:
        break;
    }
}

void ActionManager::show(Control* popup) {
    PopUpManager::addPopUp(popup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void ActionManager::onNoteClosed(const TaveloEvent& event) {
    // A close ends the wait for a deletion too, so both listeners go, whichever of the two events
    // came.
    stopListeningToNote();
    // The mark's own row, not the first of its page: a page may hold several notes.
    const AnnotationItemPtr& mark = event.object<NoteClosePayload>().item;
    // Only the user's own notes have a row. A note of the book keeps what was typed in memory alone: it must not turn
    // into a mark of the user's, to be saved and shared as theirs.
    if (!mark || Global::notes->indexWhere([&](const NoteItem& row) { return row.annotationItem == mark; }) < 0)
        return;
    Global::updateNoteItem(mark);
    // Reached only for a mark with a row in the notes: the row is updated first, then the mark on
    // its own page.
    Global::updateUserAnnotationOnPage(mark->page, mark);
}

void ActionManager::onNoteDeleted(const TaveloEvent& event) {
    stopListeningToNote();
    // Wrapped in a new payload type, since listeners of this object expect a `MarkPayload` and not
    // the note popup's own. Nothing is removed from the page here.
    dispatchEvent(TaveloEvent(TaveloEvent::DELETE, MarkPayload{event.object<NoteDeletePayload>().item}));
}

void ActionManager::stopListeningToNote() {
    _notePopup->removeEventListener(TaveloEvent::CLOSE, this, &ActionManager::onNoteClosed);
    _notePopup->removeEventListener(TaveloEvent::DELETE, this, &ActionManager::onNoteDeleted);
}

} // namespace tavelo
