/*
 * Opens the app's text forms one after another and types the same text into each without tapping a
 * field first, so the text can land only where the form itself has put the focus. A table gives
 * for each form how to open it, which popup class must then be in front, what its fields must hold
 * from the top down, and how to close it. The rows share one running app and one open book, so
 * each row's closing step has to leave things as the next row's opening step needs them.
 */
#include "model/Annotation.h"
#include "platform/kit/TextArea.h"
#include "platform/kit/TextInput.h"
#include "popups/book/NotePopup.h"
#include "popups/book/explanations/ExplanationsAddFilePopup.h"
#include "popups/book/explanations/ExplanationsAddPhotoPopup.h"
#include "popups/book/explanations/ExplanationsAddTextPopup.h"
#include "popups/book/explanations/ExplanationsUploadPopup.h"
#include "popups/connection/LoginPopup.h"
#include "support/MarkMakingTest.h"
#include "theme/TaveloTheme.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

// Mixes a space, a digit and a letter outside ASCII, so a field that loses any of them shows a
// different text.
const QString TYPED = "Uji në 3";

/// The tiny book, open for a teacher at display pages 2 and 3, with one short note of the teacher's on page 2. The
/// sign-in form does not keep the password, so that it opens empty.
struct Typing : MarkMakingTest {
    Typing() {
        publisher.publish("7");
        restart();
        pressButton(Style::NET_CONNECTION_LOGIN_CHECKED_BUTTON);
        signIn("teacher");
        // The description ends in a space, so text typed at its end gives "Sot Uji në 3", the
        // value the second row of the table expects.
        const QJsonObject note{{"x", 0.3},  {"y", 0.2},   {"type", Annotation::TYPE_NOTE},
                               {"page", 2}, {"hint", ""}, {"actions", QJsonObject{{"description", "Sot "}}}};
        // pageIndex counts from 0 and the note's own page from 1: index 1 and page 2 are the same
        // page. The file is written before openBook(), so that the note is there when the book
        // opens.
        writeFile(inStorage("teacher/7/data/annotations.dat"),
                  QJsonDocument(QJsonArray{QJsonObject{{"pageIndex", 1}, {"items", QJsonArray{note}}}}).toJson());
        openBook();
        goTo(2);
    }

    // Repeats the last steps of the constructor, so that the sign-in row, which leaves the book
    // and logs out, also ends at pages 2 and 3.
    void backToTheBook() {
        signIn("teacher");
        openBook();
        goTo(2);
    }

    /// What the fields of the frontmost popup hold, from the top.
    QStringList fieldsInFront() {
        // The last display child is the one drawn on top, which is the popup while a form is open.
        const DisplayObject* front = root().displayChildren().constLast();
        QList<TextInput*> inputs = findAll<TextInput>(front);
        // Sorted by height on the screen, so the expected lists do not depend on the order in
        // which the fields were created or found.
        std::ranges::sort(inputs, {}, [](const TextInput* input) { return input->scenePos().y(); });
        QStringList texts;
        for (const TextInput* input : inputs)
            texts.append(input->text());
        // Text areas are read only if the popup has no TextInput at all. A form with both kinds
        // reports just its inputs, and its areas do not appear in the expected list.
        if (inputs.isEmpty()) {
            for (const TextArea* area : findAll<TextArea>(front))
                texts.append(area->text());
        }
        return texts;
    }
};

TEST_F(Typing, GoesIntoTheFirstFieldOfAFormAsSoonAsItOpens) {
    // Returns a function instead of opening the form at once, because the table is built in full
    // before the loop reaches its first row. The type is captured by value, as the parameter is
    // gone by the time the inner function runs.
    const auto form = [this](int type) { return [this, type] { openForm(type, Left, 0.6, 0.6); }; };
    const auto press = [this](StyleName button) { return [this, button] { pressButton(button); }; };
    const struct {
        const char* name;
        const QMetaObject* kind;
        std::function<void()> open;
        QStringList fields;
        std::function<void()> close;
    } forms[] = {
        {"new note",
         &NotePopup::staticMetaObject,
         form(Annotation::TYPE_NOTE),
         {TYPED},
         press(Style::POPUP_BUTTON_REMOVE)},
        {"note of a mark",
         &NotePopup::staticMetaObject,
         [this] {
             // Taps every note on the left page, which works while there is just the one from the
             // fixture. That is why the row before closes its new note with the remove button.
             for (const BaseAnnotation* icon : findAll<BaseAnnotation>(&holder(Left))) {
                 if (icon->item && icon->item->type == Annotation::TYPE_NOTE)
                     tap(icon);
             }
             // Lets time pass after the tap, so that the popup is in front before the loop looks
             // for it.
             advance(A_WHILE);
         },
         {"Sot " + TYPED},
         press(Style::POPUP_BUTTON_CLOSE)},
        {"link",
         &ExplanationsAddLinkPopup::staticMetaObject,
         form(Annotation::TYPE_LINK),
         {TYPED, ""},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"YouTube",
         &ExplanationsAddYoutubePopup::staticMetaObject,
         form(Annotation::TYPE_YOUTUBE),
         {TYPED, ""},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        // The path of the chosen file cannot be typed into.
        {"document",
         &ExplanationsAddDocumentPopup::staticMetaObject,
         form(Annotation::TYPE_FILE),
         {"", TYPED},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"audio",
         &ExplanationsAddAudioPopup::staticMetaObject,
         form(Annotation::TYPE_AUDIO),
         {"", TYPED},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"video",
         &ExplanationsAddVideoPopup::staticMetaObject,
         form(Annotation::TYPE_VIDEO),
         {"", TYPED},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"photo gallery",
         &ExplanationsAddPhotoPopup::staticMetaObject,
         form(Annotation::TYPE_PHOTO),
         {TYPED, "", ""},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"upload",
         &ExplanationsUploadPopup::staticMetaObject,
         [this] {
             pressButton(Style::SYNCHRONIZE_BUTTON);
             pressButton(Style::SYNCHRONIZE_UPLOAD_BUTTON);
         },
         {TYPED, ""},
         press(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON)},
        {"sign-in",
         &LoginPopup::staticMetaObject,
         [this] {
             goToShelf();
             logOut();
         },
         {TYPED, ""},
         [this] { backToTheBook(); }},
    };
    for (const auto& [name, kind, open, fields, close] : forms) {
        SCOPED_TRACE(name);
        open();
        // Stops the whole test if the wrong popup is in front, since the typing, the closing step
        // and the later rows would then act on something else. A class derived from the expected
        // one also passes.
        ASSERT_TRUE(root().displayChildren().constLast()->metaObject()->inherits(kind)) << "the form did not open";
        type(TYPED);
        EXPECT_EQ(fieldsInFront(), fields);
        close();
    }
}

} // namespace
} // namespace tavelo::test
