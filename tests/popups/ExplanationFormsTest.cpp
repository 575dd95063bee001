#include "events/Payloads.h"
#include "filesystem/Encrypt.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/TextInput.h"
#include "popups/book/explanations/ExplanationsAddFilePopup.h"
#include "popups/book/explanations/ExplanationsAddPhotoPopup.h"
#include "popups/book/explanations/ExplanationsAddTextPopup.h"
#include "support/ThemedStageTest.h"
#include "view/itemrenderers/ExplanationItemRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace tavelo::test {
namespace {

using Style = TaveloTheme;
// Sizes in these tests are written in the theme's design units and multiplied by this before they
// reach a form.
constexpr qreal scale = TaveloTheme::scale;

// Only the dimensions matter to the forms' checks, so the colour is fixed.
QByteArray jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, "jpeg");
    return buffer.data();
}

/// The six forms, each alone on the stage, and files to pick in the documents folder.
struct Forms : ThemedStageTest {
    Forms() { PopUpManager::setRoot(root); }

    // Brings up the one form of the given class, making it if necessary. Pointers from an earlier
    // call therefore stay good, and tests go on using them after a second showing.
    template <class Form>
    Form* show(QSizeF size = QSizeF(1120, 600) * scale) {
        // The class's meta object is the key, which also makes the static_cast below correct. It
        // needs a meta object of its own for each form class; two classes sharing one would get
        // the same form.
        if (!_forms.contains(&Form::staticMetaObject)) {
            auto* form = root->make<Form>();
            // Done once per form, as recording again at each showing could report one event
            // several times.
            record(form, {TaveloEvent::SAVE, TaveloEvent::CANCEL, TaveloEvent::ERROR});
            _forms.insert(&Form::staticMetaObject, form);
        }
        auto* form = static_cast<Form*>(_forms.value(&Form::staticMetaObject));
        PopUpManager::addPopUp(form, Style::DEFAULT_POPUP_OVERLAY_FACTORY);
        form->setSize(size.width(), size.height());
        advance(A_WHILE);
        return form;
    }
    ExplanationsAddPhotoPopup* showPhotoForm() { return show<ExplanationsAddPhotoPopup>(QSizeF(1120, 1400) * scale); }

    // Returns the full path, as the file dialog would give it. The name may contain a folder,
    // which lets two files have the same name.
    QString userFile(const QString& name, const QByteArray& bytes) const {
        writeFile(folders.documents + '/' + name, bytes);
        return folders.documents + '/' + name;
    }
    QString copyOf(const QString& name) const { return inStorage("ana/7/data/files/" + name); }
    QStringList copies() const { return QDir(inStorage("ana/7/data/files")).entryList(QDir::Files); }

    /// Taps the form's button for a file, and answers the dialog with `path`.
    void pick(const QString& path) {
        choose(Style::POPUP_EXPLANATIONS_DOTS_BUTTON);
        desktop.pick(path);
        advance(A_WHILE);
    }

    // Tests address fields by index. In the forms of one file, 0 is the path and 1 the text; in
    // the photo form, 0 is the title, 1 the file name and 2 the description of the selected row.
    static QList<TextInput*> fields() {
        QList<TextInput*> found;
        for (Control* field : controls(Style::POPUP_EXPLANATIONS_LINE_INPUT))
            found.append(static_cast<TextInput*>(field));
        return found;
    }
    static QStringList texts() {
        QStringList shown;
        for (const TextInput* field : fields())
            shown.append(field->text());
        return shown;
    }
    void typeInto(int field, const QString& text) const {
        tap(fields().at(field));
        type(text);
    }
    // Meaningful only right after an error was heard, since it reads the last payload as a
    // message.
    QString message() const { return lastPayload<MessagePayload>().message; }
    // A form that is fading out is still on the stage, so its opacity has to be full as well.
    static bool isShown(const DisplayObject* form) { return form->stage() && form->opacity() == 1; }

    // Lets the layout settle first, because rows are sorted by their height on the stage. Row
    // items that are hidden or off the stage are left out, so the count is that of the rows a user
    // sees.
    static QList<ExplanationItemRenderer*> rows() {
        settle();
        QList<ExplanationItemRenderer*> shown = stage().findChildren<ExplanationItemRenderer*>();
        shown.removeIf([](const ExplanationItemRenderer* row) { return !row->stage() || !row->isVisible(); });
        std::ranges::sort(shown, {}, [](const ExplanationItemRenderer* row) { return row->scenePos().y(); });
        return shown;
    }

    // Spaces, accents and plus signs are in the names on purpose: they must come through copying,
    // display and payload unchanged. The base fixture is complete before these members are set, so
    // its documents folder can be used here.
    QString photo = userFile("Liqeni i Ohrit+ë.jpg", jpeg({400, 300}));
    QString sound = userFile("Këngë e ujit + 1.mp3", "ID3 a sound");
    QString film = userFile("Rrjedha e lumit.flv", "FLV a film");
    QString document = userFile("Udhëzues i mësuesit+1.pdf", "%PDF-1.4\n");

private:
    QHash<const QMetaObject*, ExplanationsAddPopup*> _forms;
};

TEST_F(Forms, ASecondTapWhileAFormClosesGivesNoSecondAnswer) {
    // Each function leaves its form in a state in which a save is accepted. The link and YouTube
    // forms take empty fields; the other four need a file first.
    const struct {
        const char* name;
        std::function<void()> showReady;
    } forms[] = {
        {"link", [this] { show<ExplanationsAddLinkPopup>(); }},
        {"YouTube", [this] { show<ExplanationsAddYoutubePopup>(); }},
        {"document",
         [this] {
             show<ExplanationsAddDocumentPopup>();
             pick(document);
         }},
        {"audio",
         [this] {
             show<ExplanationsAddAudioPopup>();
             pick(sound);
         }},
        {"video",
         [this] {
             show<ExplanationsAddVideoPopup>();
             pick(film);
         }},
        {"photo",
         [this] {
             showPhotoForm();
             pick(photo);
         }},
    };
    for (const auto& form : forms) {
        for (const StyleName first : {Style::POPUP_EXPLANATIONS_OK_BUTTON, Style::POPUP_EXPLANATIONS_CLOSE_BUTTON}) {
            form.showReady();
            // Throws away what was heard while the form was made ready, so the check below sees
            // the answer to the taps alone.
            heard();
            // Both places are noted before the first tap, since the form is closing when they are
            // needed again.
            const QPointF save = centerOf(control(Style::POPUP_EXPLANATIONS_OK_BUTTON));
            const QPointF close = centerOf(control(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON));
            tap(first == Style::POPUP_EXPLANATIONS_OK_BUTTON ? save : close);
            // Long enough for the closing to be under way and too short for it to be over. The
            // taps on both buttons that follow must then add nothing to the first answer.
            advance(0.1);
            tap(save);
            tap(close);
            advance(A_WHILE);
            EXPECT_EQ(heard(), QString(first == Style::POPUP_EXPLANATIONS_OK_BUTTON ? "save" : "cancel")) << form.name;
        }
    }
}

TEST_F(Forms, TheFormsOfFilesRefuseASaveWithoutOneAndTakeOneChosenAfter) {
    const struct {
        const char* name;
        std::function<ExplanationsAddPopup*()> show;
        QString file;
    } forms[] = {
        {"document", [this] { return show<ExplanationsAddDocumentPopup>(); }, document},
        {"audio", [this] { return show<ExplanationsAddAudioPopup>(); }, sound},
        {"video", [this] { return show<ExplanationsAddVideoPopup>(); }, film},
        {"photo", [this] { return showPhotoForm(); }, photo},
    };
    for (const auto& form : forms) {
        const ExplanationsAddPopup* popup = form.show();
        choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
        // Stops here if no error came, as the message below would otherwise be read from a payload
        // that is not there.
        ASSERT_EQ(heard(), "error") << form.name;
        EXPECT_EQ(message(), "Please choose a file first.");
        // A refused save keeps the form open, so that a file can still be picked in the same
        // showing.
        EXPECT_TRUE(isShown(popup)) << form.name;

        pick(form.file);
        choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
        EXPECT_EQ(heard(), "save") << form.name;
        EXPECT_FALSE(popup->stage()) << form.name;
    }
}

TEST_F(Forms, TheTextFormsTakeWhatIsTypedAsItIs) {
    auto* link = show<ExplanationsAddLinkPopup>();
    // The spaces at both ends and in the middle must arrive in the payload; nothing is trimmed or
    // encoded.
    typeInto(0, " www.example.org/a b ");
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "save");
    EXPECT_EQ(std::pair(link->url(), link->description()), std::pair(QString(" www.example.org/a b "), QString()));

    auto* youtube = show<ExplanationsAddYoutubePopup>();
    // Leaves the id empty: this form saves even without one.
    typeInto(1, "Uji në natyrë");
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "save");
    EXPECT_EQ(std::pair(youtube->id(), youtube->caption()), std::pair(QString(), QString("Uji në natyrë")));
}

TEST_F(Forms, AFormShownAgainStartsEmpty) {
    // Same file name as the first document but other contents, so a copy that was overwritten
    // could be told from one that was kept.
    const QString sameName = userFile("other/Udhëzues i mësuesit+1.pdf", "%PDF-1.4\nanother\n");
    auto* form = show<ExplanationsAddDocumentPopup>();
    pick(document);
    typeInto(1, "Udhëzuesi");
    choose(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    EXPECT_EQ(heard(), "cancel");
    EXPECT_EQ(copies(), QStringList{"Udhëzues i mësuesit+1.pdf"}) << "a cancel keeps the copy";

    show<ExplanationsAddDocumentPopup>();
    EXPECT_EQ(texts(), QStringList({"", ""}));
    EXPECT_FALSE(form->file());
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "error");

    // Another file of that name must not take the place of the first one's copy, which a mark may name.
    pick(sameName);
    EXPECT_EQ(texts().first(), sameName) << "the field shows where the file was picked";
    typeInto(0, "x");
    EXPECT_EQ(texts().first(), sameName) << "the path cannot be typed into";
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    ASSERT_EQ(heard(), "save");
    const auto& [description, file] = lastPayload<FilePayload>();
    // The number goes between the base name and the extension, and the payload carries the name of
    // the copy, not of the file that was picked.
    EXPECT_EQ(file.name, "Udhëzues i mësuesit+1 (2).pdf");
    EXPECT_EQ(form->file()->name, file.name);
    EXPECT_EQ(readFile(copyOf(file.name)), "%PDF-1.4\nanother\n") << "a document is copied as it is";
    EXPECT_EQ(readFile(copyOf("Udhëzues i mësuesit+1.pdf")), "%PDF-1.4\n");

    auto* gallery = showPhotoForm();
    pick(photo);
    typeInto(0, "Liqeni");
    // Adds a second, empty row, so the next showing must go back from two rows to one.
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "save");
    showPhotoForm();
    EXPECT_EQ(texts(), QStringList({"", "", ""}));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_TRUE(gallery->photos().isEmpty());
    typeInto(0, "Një titull");
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "error") << "the title alone is no photo";
}

TEST_F(Forms, ASoundOrAFilmUpToTheLimitIsTakenAndALargerOneIsNeverCopied) {
    // Exactly the limit, which is still accepted; the larger file below has one byte more. The
    // bytes are no real sound or film, so the size alone decides.
    const QByteArray limit(ExplanationsAddFilePopup::MAX_MEDIA_SIZE, 'a');
    for (const auto& [kind, extension] : {std::pair("audio", "mp3"), std::pair("video", "flv")}) {
        const QString fits = userFile(QString("fits %1.%2").arg(kind, extension), limit);
        const QString tooLarge = userFile(QString("too large %1.%2").arg(kind, extension), limit + 'b');
        // The kind is a plain C string, so one side is made a string_view to compare characters
        // instead of addresses.
        if (kind == std::string_view("audio"))
            show<ExplanationsAddAudioPopup>();
        else
            show<ExplanationsAddVideoPopup>();
        pick(fits);
        EXPECT_EQ(desktop.fileRequests.last().filters.first().pattern, QString("*.") + extension);
        EXPECT_EQ(heard(), "") << kind;
        // Sounds and films are stored encoded, unlike documents, which are copied byte for byte.
        EXPECT_EQ(readFile(copyOf(QFileInfo(fits).fileName())), Encrypt::encodeByteArray(limit)) << kind;

        pick(tooLarge);
        ASSERT_EQ(heard(), "error") << kind;
        EXPECT_EQ(message(), "This file is too large. Choose one of at most 10 MB.");
        EXPECT_FALSE(QFileInfo::exists(copyOf(QFileInfo(tooLarge).fileName()))) << kind;
        // The refused file leaves the earlier choice in place, and the save below must deliver
        // that one.
        EXPECT_EQ(texts().first(), fits) << kind;

        typeInto(1, "Titulli");
        choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
        ASSERT_EQ(heard(), "save") << kind;
        const auto& [caption, file] = lastPayload<FilePayload>();
        EXPECT_EQ(std::pair(caption, file.name), std::pair(QString("Titulli"), QFileInfo(fits).fileName())) << kind;
    }
}

TEST_F(Forms, APhotoIsTakenOnlyIfItIsAPictureThatFits) {
    const struct {
        QString name;
        QByteArray bytes;
        bool taken;
        QString message; ///< Of a refusal; none for a file that is no picture.
    } files[] = {
        {"700 x 700.jpg", jpeg({700, 700}), true, {}},
        {"701 x 700.jpg", jpeg({701, 700}), false, "This photo is too large. Choose one of at most 700 × 700 pixels."},
        {"700 x 701.jpg", jpeg({700, 701}), false, "This photo is too large. Choose one of at most 700 × 700 pixels."},
        {"huge.jpg", jpeg({4000, 3000}), false, "This photo is too large. Choose one of at most 700 × 700 pixels."},
        {"text.jpg", "not a picture", false, {}},
    };
    showPhotoForm();
    EXPECT_EQ(desktop.fileRequests.size(), 0);
    pick(photo);
    // What the row should show: a bare file name, not the path. It moves on to "700 x 700.jpg"
    // after the first file and stays there through the four refusals.
    QString shown = "Liqeni i Ohrit+ë.jpg";
    for (const auto& file : files) {
        pick(userFile(file.name, file.bytes));
        EXPECT_EQ(heard(), file.message.isEmpty() ? "" : "error") << qPrintable(file.name);
        if (!file.message.isEmpty()) {
            EXPECT_EQ(message(), file.message);
        }
        EXPECT_EQ(copies().contains(file.name), file.taken) << qPrintable(file.name);
        if (file.taken)
            shown = file.name;
        EXPECT_EQ(texts().at(1), shown) << qPrintable(file.name) << ": a refusal leaves the row as it was";
    }
    // Making the same picture again gives the same bytes, so the stored copy can be compared with
    // a fresh encoding.
    EXPECT_EQ(readFile(copyOf("700 x 700.jpg")), Encrypt::encodeByteArray(jpeg({700, 700})));
    EXPECT_EQ(desktop.fileRequests.last().filters.first().pattern, "*.jpg");
}

TEST_F(Forms, EachPhotoRowKeepsItsOwnTextsAndOnlyRowsWithAPhotoAreSaved) {
    const QString second = userFile("second.jpg", jpeg({20, 20}));
    // Three rows are filled in: one with its texts before the photo, one without a photo, and one
    // with its photo before the texts.
    auto* gallery = showPhotoForm();
    const auto fill = [this](const QString& title, const QString& description) {
        typeInto(0, title);
        typeInto(2, description);
    };
    fill("Liqeni", "Në verë");
    pick(photo);
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);
    // The plus button selects the row it adds, so the fields are empty although the first row
    // keeps its own.
    EXPECT_EQ(texts(), QStringList({"", "", ""}));
    fill("Pa foto", "");
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);
    pick(second);
    fill("E dyta", "Një pikë");

    ASSERT_EQ(rows().size(), 3);
    tap(rows().first());
    advance(A_WHILE);
    EXPECT_EQ(texts(), QStringList({"Liqeni", "Liqeni i Ohrit+ë.jpg", "Në verë"}));

    tap(rows().at(1));
    advance(A_WHILE);
    choose(Style::POPUP_EXPLANATIONS_MINUS_ICON);
    EXPECT_EQ(texts(), QStringList({"E dyta", "second.jpg", "Një pikë"})) << "the row that followed is selected";
    // One more empty row at the end, which the save has to leave out like any row without a photo.
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);

    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    ASSERT_EQ(heard(), "save");
    // The bar before the name marks a file among the user's data; the gallery popup reads its
    // entries in the same form.
    const QJsonArray expected{
        QJsonObject{{"url", "|Liqeni i Ohrit+ë.jpg"}, {"title", "Liqeni"}, {"desc", "Në verë"}},
        QJsonObject{{"url", "|second.jpg"}, {"title", "E dyta"}, {"desc", "Një pikë"}},
    };
    EXPECT_EQ(gallery->photos(), expected);

    showPhotoForm();
    pick(photo);
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);
    tap(rows().first());
    advance(A_WHILE);
    // Removes the row that has the photo; the one that stays was never given any.
    choose(Style::POPUP_EXPLANATIONS_MINUS_ICON);
    EXPECT_EQ(rows().size(), 1);
    choose(Style::POPUP_EXPLANATIONS_MINUS_ICON);
    EXPECT_EQ(rows().size(), 1) << "there is always a row to fill in";
    choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
    EXPECT_EQ(heard(), "error") << "no row is left with a photo";
}

TEST_F(Forms, ARowIsLitWhileItIsSelected) {
    showPhotoForm();
    choose(Style::POPUP_EXPLANATIONS_PLUS_ICON);
    // A selected row is recognised by its background, which is then the theme's shared texture for
    // selected items.
    const auto lit = [](const ExplanationItemRenderer* row) {
        return row->background() == Style::instance()->textures().listItemSelectSkinTexture;
    };
    ASSERT_EQ(rows().size(), 2);
    // Checks both rows each time: the new row starts selected, and a tap has to light one row and
    // put out the other.
    EXPECT_EQ(std::pair(lit(rows().at(0)), lit(rows().at(1))), std::pair(false, true));
    tap(rows().first());
    advance(A_WHILE);
    EXPECT_EQ(std::pair(lit(rows().at(0)), lit(rows().at(1))), std::pair(true, false));
}

} // namespace
} // namespace tavelo::test
