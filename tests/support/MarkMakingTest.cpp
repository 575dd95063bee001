/*
 * Drives the application through its own buttons and forms to place a user's marks, then taps
 * their icons and checks what opens. Placing goes from the choice of a kind, over a press on the
 * page, to the form's fields and its OK button, while a note is typed into a popup and kept by
 * closing it. `writeUserFiles` has to run before a mark that names a file is placed, because the
 * dialog is answered with a path in the documents folder. Checking compares the mark's `actions`
 * with the addresses that `desktop` recorded or with what the popup shows.
 */
#include "support/MarkMakingTest.h"

#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "platform/kit/TextArea.h"
#include "platform/kit/TextInput.h"
#include "platform/media/MediaPlayer.h"
#include "popups/book/AudioPopup.h"
#include "popups/book/NotePopup.h"
#include "popups/book/PhotoGalleryPopup.h"
#include "popups/book/video/VideoPopup.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QUrlQuery>

namespace tavelo::test {
namespace {

using Style = TaveloTheme;

// Names with "+" and "ë" show up a slip in URL handling: a "+" read as form data turns into a
// space, and "ë" is two bytes in UTF-8.
const QString SOUND = "Këngë e shiut+1.mp3";
const QString FILM = "Bleta e vogël + 2.flv";
const QString PHOTO = "Liqeni i Ohrit+ë.jpg";
const QString DOCUMENT = "Udhëzues i mësuesit+1.pdf";
// One flat colour, so that a single pixel is enough for `expectOpens` to recognise the photo.
const QColor PHOTO_COLOUR(40, 120, 200);

/// A file of the sample textbook, as its player reads it.
QByteArray sampleMedia(const QString& file) {
    // The sample is decoded with the key of `BuildSettings::configured()`; the key from
    // `settings()` would not do, since `Sandbox` puts its own in there.
    QFile scrambled(SAMPLE_DIR "/books/101/1.0.0/files/" + file);
    EXPECT_TRUE(scrambled.open(QIODevice::ReadOnly)) << qPrintable(file);
    return Encrypt::decodeByteArray(scrambled.readAll(), BuildSettings::configured().encryptionKey);
}

// Notes have no button here and would end up at the photo button of the default case, so
// `openForm` deals with them before it asks.
StyleName kindButton(int type) {
    switch (type) {
    case Annotation::TYPE_LINK:
        return Style::ATTACH_LINK_BUTTON;
    case Annotation::TYPE_YOUTUBE:
        return Style::ATTACH_YOUTUBE_BUTTON;
    case Annotation::TYPE_FILE:
        return Style::ATTACH_DOCUMENT_BUTTON;
    case Annotation::TYPE_AUDIO:
        return Style::ATTACH_AUDIO_BUTTON;
    case Annotation::TYPE_VIDEO:
        return Style::ATTACH_VIDEO_BUTTON;
    default:
        return Style::ATTACH_PHOTO_BUTTON;
    }
}

} // namespace

MarkMakingTest::MarkMakingTest() {
    MediaPlayer::setAudioOutputs("null"); // the clock's time, whatever sound server the machine has
}

QList<OwnMark> MarkMakingTest::everyKind() {
    // The values stand in the order of the fields of `OwnMark`. The `{}` of the document, the
    // sound and the film is the text, which `placeMark` does not use for these kinds.
    return {
        {Annotation::TYPE_LINK, "https://example.org/uji?a=1+2", "Faqja e ujit"},
        {Annotation::TYPE_YOUTUBE, "abc_12-X", "Uji në natyrë"},
        {Annotation::TYPE_FILE, {}, "Udhëzuesi", DOCUMENT},
        {Annotation::TYPE_AUDIO, {}, "Shiu", SOUND},
        {Annotation::TYPE_VIDEO, {}, "Bleta", FILM},
        {Annotation::TYPE_PHOTO, "Liqeni", "Një liqen i qetë", PHOTO},
        {Annotation::TYPE_NOTE, "Lexoni faqen 3 dhe përgjigjuni pyetjeve"},
    };
}

void MarkMakingTest::writeUserFiles() const {
    for (const QString& name : {SOUND, FILM, PHOTO, DOCUMENT})
        writeFile(folders.documents + '/' + name, userFile(name));
}

// A name is matched whole. One that is not the sound, the film or the photo gets the bytes of the
// document.
QByteArray MarkMakingTest::userFile(const QString& name) {
    if (name == SOUND)
        return sampleMedia("audio/raindrop.mp3");
    if (name == FILM)
        return sampleMedia("video/bleta.flv");
    if (name == PHOTO) {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(PHOTO_COLOUR);
        // The image writer opens the buffer itself. JPEG is lossy, which is why the colour is
        // later compared with a tolerance.
        QBuffer bytes;
        picture.save(&bytes, "jpeg");
        return bytes.data();
    }
    return "%PDF-1.4\n% Udhëzues\n";
}

void MarkMakingTest::openForm(int type, Side side, qreal x, qreal y) {
    // A note takes one press, on its own button; the other kinds take two, the attachment panel
    // first and then the kind.
    if (type == Annotation::TYPE_NOTE) {
        pressButton(Style::NOTES_BUTTON);
    } else {
        pressButton(Style::ATTACH_BUTTON);
        pressButton(kindButton(type));
    }
    // The pointer is moved to the place before the press, as it would be with a mouse.
    hover(onPage(side, x, y));
    tap(onPage(side, x, y));
    advance(A_WHILE);
}

void MarkMakingTest::placeMark(const OwnMark& mark, Side side, qreal x, qreal y) {
    openForm(mark.type, side, x, y);

    // The fields are looked up afresh for each text, so no pointer is kept while the form changes.
    // An empty text leaves its field untouched.
    const auto fill = [this](int field, const QString& text) {
        if (text.isEmpty())
            return;
        tap(formFields().at(field));
        type(text);
    };
    switch (mark.type) {
    // The note has no OK button to press: closing the popup ends it, hence the return past the
    // last line.
    case Annotation::TYPE_NOTE:
        ASSERT_TRUE(find<NotePopup>()) << "the note popup did not open";
        tap(find<TextArea>());
        type(mark.text);
        pressButton(Style::POPUP_BUTTON_CLOSE);
        return;
    case Annotation::TYPE_LINK:
    case Annotation::TYPE_YOUTUBE:
        fill(0, mark.text);
        fill(1, mark.caption);
        break;
    // The description is field 2 here, below the title, whereas the other kinds with a file have
    // their caption in field 1. The field passed over in each form is not typed into; the file
    // comes through the dialog.
    case Annotation::TYPE_PHOTO:
        fill(0, mark.text);
        chooseFile(mark.file);
        fill(2, mark.caption);
        break;
    default:
        chooseFile(mark.file);
        fill(1, mark.caption);
    }
    pressButton(Style::POPUP_EXPLANATIONS_OK_BUTTON);
}

void MarkMakingTest::chooseFile(const QString& name) {
    // Requests for earlier marks remain in the list, so a dialog has opened only if the count has
    // grown by one: from 2 to 3, say.
    const qsizetype asked = desktop.fileRequests.size();
    pressButton(Style::POPUP_EXPLANATIONS_DOTS_BUTTON);
    ASSERT_EQ(desktop.fileRequests.size(), asked + 1) << "no file dialog opened";
    desktop.pick(folders.documents + '/' + name);
    advance(A_WHILE);
}

QList<TextInput*> MarkMakingTest::formFields() {
    QList<TextInput*> fields = findAll<TextInput>();
    // Other inputs may be on the stage as well, such as a search field, and would shift the
    // indexes that `placeMark` counts by.
    fields.removeIf([](const TextInput* field) { return field->styleName() != Style::POPUP_EXPLANATIONS_LINE_INPUT; });
    // Sorting by the height on the stage makes index 0 the topmost field, whatever order the
    // search returns.
    std::ranges::sort(fields, {}, [](const TextInput* field) { return field->scenePos().y(); });
    return fields;
}

std::vector<AnnotationItemPtr> MarkMakingTest::ownMarks(Side side) {
    std::vector<AnnotationItemPtr> marks;
    for (const BaseAnnotation* icon : findAll<BaseAnnotation>(&holder(side))) {
        // Other kinds of icons on the page, and icons without an item, are passed over.
        if (dynamic_cast<const AnnotationMagentaImage*>(icon) && icon->item)
            marks.push_back(icon->item);
    }
    return marks;
}

void MarkMakingTest::expectOpens(const AnnotationItemPtr& mark, Side side) {
    const QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(side));
    const auto icon = std::ranges::find(icons, mark, &MarkImage::item);
    ASSERT_NE(icon, icons.end()) << "the mark is not on its page";
    // Emptied before the tap, so that the comparisons below see just what this tap opened, and a
    // second launch would fail them.
    desktop.opened.clear();
    tap(*icon);
    advance(A_WHILE);

    const QJsonObject& actions = mark->actions;
    switch (mark->type) {
    case Annotation::TYPE_LINK:
        EXPECT_EQ(desktop.opened, QList{QUrl(actions["url"].toString())});
        return;
    case Annotation::TYPE_YOUTUBE:
        ASSERT_EQ(desktop.opened.size(), 1);
        // The address is checked in two parts, without its query and then by the decoded "v", so
        // that further parameters or another escaping of the id do not matter.
        EXPECT_EQ(desktop.opened.first().adjusted(QUrl::RemoveQuery), QUrl(settings().youtubeUrl + "/watch"));
        EXPECT_EQ(QUrlQuery(desktop.opened.first()).queryItemValue("v", QUrl::FullyDecoded), actions["id"].toString());
        return;
    case Annotation::TYPE_FILE:
        EXPECT_EQ(desktop.opened, QList{QUrl::fromLocalFile(*FileBrowser::getDataFile(actions["name"].toString()))});
        return;
    case Annotation::TYPE_AUDIO:
    case Annotation::TYPE_VIDEO:
        // The two popups are of different classes, and the conditional needs one type for both
        // branches.
        ASSERT_TRUE(mark->type == Annotation::TYPE_AUDIO ? static_cast<void*>(find<AudioPopup>())
                                                         : static_cast<void*>(find<VideoPopup>()));
        EXPECT_TRUE(findLabel(actions["caption"].toString()));
        // The length is known once the player has read the file.
        play([] { return !totalTime().isEmpty() && totalTime() != "00:00"; });
        break;
    case Annotation::TYPE_PHOTO: {
        const PhotoGalleryPopup* gallery = find<PhotoGalleryPopup>();
        ASSERT_TRUE(gallery);
        waitFor([gallery] { return !gallery->isLoading(); });
        advance(A_WHILE);
        const QJsonObject first = actions["photos"].toArray().first().toObject();
        EXPECT_TRUE(findLabel(first["title"].toString()));
        // The differences of the three channels are added up and must stay under 30. A pixel of
        // (45, 118, 205) differs by 5 + 2 + 5 = 12 and passes; one of (40, 120, 231) differs by 31
        // and fails.
        const QColor seen = colourAt({512, 330});
        EXPECT_LT(std::abs(seen.red() - PHOTO_COLOUR.red()) + std::abs(seen.green() - PHOTO_COLOUR.green()) +
                      std::abs(seen.blue() - PHOTO_COLOUR.blue()),
                  30)
            << "the photo is not shown";
        break;
    }
    case Annotation::TYPE_NOTE:
        ASSERT_TRUE(find<NotePopup>());
        EXPECT_EQ(find<TextArea>()->text(), actions["description"].toString());
        break;
    default:
        ADD_FAILURE() << "a user has no marks of the type " << mark->type;
        return;
    }
    // Reached by the kinds that opened a popup; the link, the video address and the document have
    // returned above, as there is nothing to close.
    pressButton(Style::POPUP_BUTTON_CLOSE);
}

QString MarkMakingTest::totalTime() {
    // The label has the total on its second line: "00:03\n01:25" gives "01:25". Without a timer or
    // a second line the result is empty, which the wait in `expectOpens` takes as not known yet.
    const Button* timer = findButton(Style::POPUP_TIMER_SKIN);
    return timer ? timer->label().section('\n', 1) : QString();
}

} // namespace tavelo::test
