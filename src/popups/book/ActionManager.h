// Turns a tapped page mark into what it does: a link or a YouTube page in the browser, a document in its application,
// or one of the popups that it owns, each made once and filled again for every mark. Whatever a mark names comes from
// the book or from another user; `resolveMediaReference` is how a popup finds its file, and `resolveBookReference`
// how the quiz finds its movie, which only the book may bring.
//
// It raises `DELETE` {item} (a `MarkPayload`) when the user deletes a note in its note popup: the reading screen takes
// the mark off its page.
#pragma once

#include "model/AnnotationItem.h"
#include "net/OpenURL.h"
#include "platform/display/EventDispatcher.h"

#include <QSize>

namespace tavelo {

class AudioPopup;
class Control;
class InformationPopup;
class NotePopup;
class PhotoGalleryPopup;
class QuizPopup;
class TaveloEvent;
class VideoPopup;

class ActionManager : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// The largest size of the gallery and the quiz.
    static constexpr int GALLERY_WIDTH = 1024;
    static constexpr int GALLERY_HEIGHT = 768;

    ActionManager();

    void takeAction(const AnnotationItemPtr& item);

    /// The stage's size in whole pixels, at most that of a gallery.
    static QSize cappedSize(QSizeF stage);

private:
    /// Modal and centred, over the dimmed screen.
    static void show(Control* popup);
    template <class T>
    T* makePopup();

    void onNoteClosed(const TaveloEvent& event);
    void onNoteDeleted(const TaveloEvent& event);
    void stopListeningToNote();

    OpenURL _openURL;
    PhotoGalleryPopup* _photoGalleryPopup;
    InformationPopup* _informationPopup;
    NotePopup* _notePopup;
    VideoPopup* _videoPopup;
    AudioPopup* _audioPopup;
    QuizPopup* _quizPopup;
};

} // namespace tavelo
