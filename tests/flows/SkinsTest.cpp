#include "model/Annotation.h"
#include "platform/kit/ToggleButton.h"
#include "popups/book/PhotoFullPopup.h"
#include "popups/book/PhotoGalleryPopup.h"
#include "popups/book/explanations/ExplanationsAdsPopup.h"
#include "popups/bookshelf/BookshelfLoadingPopup.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/InvalidLoginPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "popups/selection/SelectTextPopup.h"
#include "popups/system/WarningRestartPopup.h"
#include "service/Explanations.h"
#include "support/ReadingTest.h"
#include "support/TraceRecorder.h"
#include "view/book/PageHolder.h"
#include "view/book/display/AnnotationImages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelo::test {
namespace {

using enum Side;
using Style = TaveloTheme;

/// Goes through every screen as a user does, in the theme of the parameter, and expects every control that has a
/// style name to have found its skin.
struct EveryView : ReadingTest, testing::WithParamInterface<const char*> {
    EveryView() { publisher.publish("7"); }
    void TearDown() override { EXPECT_EQ(TraceRecorder::take(), QStringList()); }

    void startInTheme() { start(GetParam(), "en"); }

    /// Presses the button, and names it if it is not there.
    void press(StyleName style) const {
        SCOPED_TRACE(style.text().data());
        pressButton(style);
    }
    void press(const QString& label) const {
        SCOPED_TRACE(qPrintable(label));
        pressButton(label);
    }

    /// Closes whatever popup lies in front by its close button of that style.
    void close(StyleName button = Style::POPUP_BUTTON_CLOSE) const { press(button); }

    void openTab(StyleName tab) {
        if (!findButton(tab))
            press(Style::LIBRARY_BUTTON);
        press(tab);
    }

    /// Presses the page at a point that the marks leave free, as a new mark's place.
    void pressPage() const {
        hover(onPage(Left, 0.3, 0.3));
        tap(onPage(Left, 0.3, 0.3));
        advance(A_WHILE);
    }

    void tapMark(Side side, int type) {
        QList<BaseAnnotation*> icons = findAll<BaseAnnotation>(&holder(side));
        icons.removeIf([type](const BaseAnnotation* icon) { return !icon->item || icon->item->type != type; });
        ASSERT_FALSE(icons.isEmpty()) << "no mark of the type " << type;
        tap(icons.first());
        advance(A_WHILE);
    }

    /// Of controls left without the skin that their style names ask for.
    TraceRecorder bareControls{"no skin for style"};
};

TEST_P(EveryView, OfTheShelfHasItsSkin) {
    publisher.publish("8");
    publisher.library.writeBanner(sample::plainPicture(Qt::red));
    startInTheme();

    submit("teacher", "wrong");
    waitFor([] { return find<InvalidLoginPopup>(); });
    advance(A_WHILE);
    press("OK");

    proxy.hold("index");
    submit("teacher", Publisher::passwordOf("teacher"));
    waitFor([] { return find<ExplanationsAdsPopup>(); });
    advance(A_WHILE);
    close(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    waitFor([] { return find<BookshelfLoadingPopup>(); });
    advance(A_WHILE);
    proxy.restore();
    waitFor([] { return tile("8"); });
    advance(A_WHILE);

    tapCover("7");
    advance(A_WHILE);
    proxy.hold("/book.xml");
    press("Download");
    waitFor([this] { return proxy.isHolding(); });
    advance(A_WHILE);
    press(Style::BOOKSHELF_BUTTON_CLOSE);
    press("No, continue");
    proxy.restore();
    waitForEndOfTransfer();

    chooseFromUserMenu("Remove");
    tapTileButton("7");
    press("No, cancel");
    chooseFromUserMenu("Remove");

    proxy.cutShort("/5.jpg");
    transfer("8");
    ASSERT_TRUE(find<NetworkErrorPopup>());
    press("OK");
    proxy.restore();

    logOut();
}

TEST_P(EveryView, OfTheReadingScreenHasItsSkin) {
    // The user's own marks of every kind that a popup shows, on page 5, and one of the teacher's explanations.
    const auto mark = [](double y, int type, const QJsonObject& actions) {
        return QJsonObject{{"x", 0.5}, {"y", y}, {"type", type}, {"page", 5}, {"hint", "Mine"}, {"actions", actions}};
    };
    const QJsonArray marks{
        mark(0.1, Annotation::TYPE_AUDIO, {{"caption", "Sound"}, {"audioURL", "|none.mp3"}}),
        mark(0.3, Annotation::TYPE_VIDEO, {{"caption", "Film"}, {"resourceContent", "|none.flv"}}),
        mark(0.5, Annotation::TYPE_QUIZ, {{"caption", "Quiz"}, {"resourceContent", "|none.swf"}}),
        mark(0.7, Annotation::TYPE_NOTE, {{"description", "A note"}}),
    };
    writeFile(inStorage("teacher/7/data/annotations.dat"),
              QJsonDocument(QJsonArray{QJsonObject{{"pageIndex", 4}, {"items", marks}}}).toJson());
    service::Explanations(publisher.stateFolder)
        .add({.bookId = "7",
              .title = "Water",
              .description = "Rivers",
              .sharing = service::Sharing::All,
              .author = "teacher",
              .authorName = "Mimoza Çela",
              .school = "Shkolla"},
             {{"annotations.dat", "[]"}});

    startInTheme();
    signIn("teacher");
    openBook();

    // The book's marks, with the hint of one of them.
    goTo(2);
    hover(centerOf(findAll<BaseAnnotation>(&holder(Right)).first()));
    advance(A_WHILE);
    ASSERT_TRUE(findLabel("Fact")) << "the hint";
    tapMark(Right, Annotation::TYPE_INFORMATION);
    close();
    goTo(4);
    tapMark(Left, Annotation::TYPE_PHOTO);
    const PhotoGalleryPopup* gallery = find<PhotoGalleryPopup>();
    ASSERT_TRUE(gallery);
    waitFor([gallery] { return !gallery->isLoading(); });
    advance(A_WHILE);
    tap(QPointF(512, 330));
    advance(A_WHILE);
    ASSERT_TRUE(find<PhotoFullPopup>());
    press(Style::PEN_BUTTON);
    close();
    close();

    // The user's marks.
    for (const int type :
         {Annotation::TYPE_AUDIO, Annotation::TYPE_VIDEO, Annotation::TYPE_QUIZ, Annotation::TYPE_NOTE}) {
        tapMark(Right, type);
        close();
    }
    press(Style::BOOKMARKS_BUTTON);

    // The library and its tabs, each with rows.
    openTab(Style::LIBRARY_CONTENT_BUTTON);
    openTab(Style::LIBRARY_MATERIAL_BUTTON);
    for (const StyleName tab :
         {Style::MATERIAL_MULTIMEDIA_BUTTON, Style::MATERIAL_NOTES_BUTTON, Style::MATERIAL_BOOKMARKS_BUTTON})
        press(tab);
    press(Style::MATERIAL_MULTIMEDIA_BUTTON);
    tap(find<ToggleButton>(
        [](const ToggleButton& box) { return box.styleName() == Style::MATERIAL_FILTER_FILTER_CHECKBOX; }));
    advance(A_WHILE);
    openTab(Style::LIBRARY_TEACHER_BUTTON);
    search("river");
    press(Style::CURSOR_BUTTON);

    // The panels of the tool column, and the forms of the user's own marks.
    press(Style::PEN_BUTTON);
    press(Style::CURSOR_BUTTON);
    for (const StyleName kind :
         {Style::ATTACH_AUDIO_BUTTON, Style::ATTACH_VIDEO_BUTTON, Style::ATTACH_LINK_BUTTON,
          Style::ATTACH_YOUTUBE_BUTTON, Style::ATTACH_DOCUMENT_BUTTON, Style::ATTACH_PHOTO_BUTTON}) {
        press(Style::ATTACH_BUTTON);
        press(kind);
        pressPage();
        if (kind == Style::ATTACH_AUDIO_BUTTON) {
            // Saved without its file, the form answers with a message.
            press(Style::POPUP_EXPLANATIONS_OK_BUTTON);
            press("OK");
        }
        close(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    }
    press(Style::NOTES_BUTTON);
    pressPage();
    close();

    // The explanations of the synchronize panel.
    for (const StyleName flow :
         {Style::SYNCHRONIZE_UPLOAD_BUTTON, Style::SYNCHRONIZE_DOWNLOAD_BUTTON, Style::SYNCHRONIZE_DEFAULT_BUTTON}) {
        press(Style::SYNCHRONIZE_BUTTON);
        press(flow);
        if (flow == Style::SYNCHRONIZE_DOWNLOAD_BUTTON) {
            SCOPED_TRACE("the list of explanations");
            waitFor([] { return findLabel("Water"); });
            tap(findLabel("Water"));
            advance(A_WHILE);
        }
        close(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    }

    // The blackboard, and the popup of a selection.
    press(Style::TOOLS_BUTTON);
    close();
    press(Style::SELECT_BUTTON);
    drag(onPage(Left, 0.5, 0.7), onPage(Left, 0.8, 0.75));
    advance(A_WHILE);
    ASSERT_TRUE(find<SelectTextPopup>());
    press(Style::CURSOR_BUTTON);

    // The settings with their panels and popups.
    press(Style::CONFIG_BUTTON);
    press(Style::CONFIG_BUTTON_BACKGROUND);
    press(Style::CONFIG_BUTTON_INTERFACE);
    press(std::string_view(GetParam()) == "orange" ? Style::CONFIG_BUTTON_INTERFACE_GREEN
                                                   : Style::CONFIG_BUTTON_INTERFACE_ORANGE);
    press("OK");
    press(Style::CONFIG_BUTTON_LANGUAGE);
    press(Style::POPUP_LANGUAGE_ACCEPT_BUTTON);
    if (find<WarningRestartPopup>())
        press("OK");

    SCOPED_TRACE("back to the shelf");
    goToShelf();
}

INSTANTIATE_TEST_SUITE_P(InBothThemes, EveryView, testing::Values("orange", "green"));

} // namespace
} // namespace tavelo::test
