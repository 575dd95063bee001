// The application with the user's own marks, made as a user makes them: the kind chosen from the attachment panel or
// the note button, a press on the page, and the form filled in, with its file chosen through the file dialog. The
// files are real ones, under names such as users give them.
#pragma once

#include "model/AnnotationItem.h"
#include "support/ReadingTest.h"

namespace tavelo {
class TextInput;
}

namespace tavelo::test {

/// What the form of a new mark is given.
struct OwnMark {
    int type;          ///< An `Annotation::TYPE_*` that a user can place.
    QString text{};    ///< The address, the video's id or the note; the photo's title in a gallery.
    QString caption{}; ///< The description or the caption; the photo's description in a gallery.
    QString file{};    ///< A file of the documents folder, for the kinds that take one.
};

class MarkMakingTest : public ReadingTest {
protected:
    MarkMakingTest();

    /// One mark of each of the seven kinds, from the files of `writeUserFiles`.
    static QList<OwnMark> everyKind();
    /// Puts a sound, a film, a photo and a document into the documents folder, where the file dialog starts. Their
    /// names hold spaces, "ë" and "+".
    void writeUserFiles() const;
    /// The content of one of those files.
    static QByteArray userFile(const QString& name);

    /// Chooses the kind and presses the page at that point (in fractions of the page), which opens the kind's form.
    void openForm(int type, Side side, qreal x, qreal y);
    /// Opens the form, fills it in and saves it.
    void placeMark(const OwnMark& mark, Side side, qreal x, qreal y);
    /// Taps the open form's button for a file, and picks that file of the documents folder.
    void chooseFile(const QString& name);
    /// The open form's fields of one line, from the top.
    static QList<TextInput*> formFields();

    /// The user's marks that the page on `side` shows, in the order in which they were placed.
    static std::vector<AnnotationItemPtr> ownMarks(Side side);
    /// Taps the mark's icon and expects what the mark names to open: the address in the browser, the document in its
    /// application, or the popup that plays or shows the rest. That popup is closed again.
    void expectOpens(const AnnotationItemPtr& mark, Side side);

    /// The length that the open player shows, once it knows it.
    static QString totalTime();
};

} // namespace tavelo::test
