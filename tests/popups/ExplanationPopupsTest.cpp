/*
 * Exercises the popups for uploading, rating and downloading explanations by tapping and typing,
 * then reads their controls and the payloads of their events. A common fixture shows a popup at a
 * given size and turns groups of toggles into short strings; a fixture built on it for each popup
 * makes it, listens to it and shows it before the test body runs. Most tests show the same popup
 * again after it closes: the upload and rating forms must start afresh, while the download list
 * must keep its choice.
 */
#include "events/Payloads.h"
#include "platform/kit/Label.h"
#include "platform/kit/TextInput.h"
#include "popups/book/explanations/ExplanationsDownloadPopup.h"
#include "popups/book/explanations/ExplanationsRatingPopup.h"
#include "popups/book/explanations/ExplanationsUploadPopup.h"
#include "support/ThemedStageTest.h"
#include "utils/Global.h"

namespace tavelo::test {
namespace {

using Style = TaveloTheme;
constexpr qreal scale = TaveloTheme::scale;

struct ExplanationPopups : ThemedStageTest {
    ExplanationPopups() { PopUpManager::setRoot(root); }

    // Takes the size in design units and does the scaling itself, so callers pass plain numbers.
    void show(Control* popup, QSizeF size) {
        PopUpManager::addPopUp(popup, Style::DEFAULT_POPUP_OVERLAY_FACTORY);
        popup->setSize(size.width() * scale, size.height() * scale);
        advance(A_WHILE);
    }

    // Called once per popup, in the constructor of its fixture; later showings go on being
    // recorded.
    void listenTo(Control* popup) { record(popup, {TaveloEvent::SAVE, TaveloEvent::CANCEL, TaveloEvent::DOWNLOAD}); }

    static QStringList texts(StyleName style) {
        QStringList found;
        for (const Control* label : controls(style))
            found.append(static_cast<const Label*>(label)->text());
        return found;
    }

    // Searches the whole stage and not just one style, leaving out labels that are hidden or
    // detached.
    static bool hasText(const QString& text) {
        return std::ranges::any_of(stage().findChildren<Label*>(), [&](const Label* label) {
            return label->stage() && label->isVisible() && label->text() == text;
        });
    }

    // One character per toggle, 'x' for a selected one, so a single comparison covers the whole
    // group: "x--x" has the first and the last selected.
    static QString selection(StyleName box) {
        QString marks;
        for (const Control* each : controls(box))
            marks += static_cast<const ToggleButton*>(each)->isSelected() ? 'x' : '-';
        return marks;
    }

    void typeInto(StyleName input, const QString& text) const {
        tap(control(input));
        type(text);
    }
};

struct UploadForm : ExplanationPopups {
    UploadForm() {
        listenTo(upload);
        show(upload, {1120, 1020});
    }

    /// The include-marks box first, then private, my classes and all.
    static QString boxes() { return selection(Style::POPUP_EXPLANATIONS_BIG_CHECKBOX); }
    // Counts as boxes() does: 0 includes the marks, 1 is private, 2 my classes and 3 all.
    void tapBox(int index) const {
        tap(controls(Style::POPUP_EXPLANATIONS_BIG_CHECKBOX).at(index));
        advance(A_WHILE);
    }

    // Set before the constructor's body runs, which is why the body can already listen to it and
    // show it.
    ExplanationsUploadPopup* upload = root->make<ExplanationsUploadPopup>();
};

TEST_F(UploadForm, SharesWithAtMostOneAudienceAndNeedsAName) {
    // The three audience boxes exclude one another, and a second tap clears the one that is on. No
    // audience at all counts as "me", like the private box. Box 0 is independent: taps on 2, 3 and
    // 0 move the audience from classes to all and add the marks, giving "x--x".
    const struct {
        QList<int> taps;
        QString boxes;
        QString sharing;
    } cases[] = {
        {{}, "-x--", "me"},  {{2}, "--x-", "school"}, {{3}, "---x", "all"},
        {{1}, "----", "me"}, {{2, 2}, "----", "me"},  {{2, 3, 0}, "x--x", "all"},
    };
    for (const auto& [taps, expectedBoxes, sharing] : cases) {
        SCOPED_TRACE(qPrintable(expectedBoxes));
        EXPECT_EQ(boxes(), "-x--") << "each showing starts afresh";
        EXPECT_EQ(static_cast<TextInput*>(control(Style::POPUP_EXPLANATIONS_LINE_INPUT))->text(), "");
        for (const int index : taps)
            tapBox(index);
        EXPECT_EQ(boxes(), expectedBoxes);

        choose(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
        // The refusal is silent: no event is sent, and the form just stays open.
        EXPECT_EQ(heard(), "") << "not without a name";
        EXPECT_TRUE(upload->stage());

        // A single space is enough of a name, and it is saved untrimmed.
        typeInto(Style::POPUP_EXPLANATIONS_LINE_INPUT, " ");
        typeInto(Style::POPUP_EXPLANATIONS_MULTI_LINE_INPUT, "Two");
        // In the field of several lines, Return breaks the line instead of sending the form.
        pressKey(Qt::Key_Return);
        type("lines");
        choose(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
        EXPECT_EQ(heard(), "save");
        EXPECT_FALSE(upload->stage());
        const auto saved = lastPayload<UploadPayload>();
        EXPECT_EQ(saved.sharing, sharing);
        EXPECT_EQ(saved.includeMarks, taps.contains(0));
        EXPECT_EQ(saved.name, " ");
        EXPECT_EQ(saved.description, "Two\nlines");
        // Shown again for the next case, and after the last case for the close button below.
        show(upload, {1120, 1020});
    }
    choose(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    EXPECT_EQ(heard(), "cancel");
    EXPECT_FALSE(upload->stage());
}

TEST_F(UploadForm, ASecondTapWhileItClosesGivesNoSecondAnswer) {
    typeInto(Style::POPUP_EXPLANATIONS_LINE_INPUT, "Uji");
    // Looked up once, because the second tap comes when the form has already begun to close.
    const Control* button = control(Style::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
    tap(button);
    tap(button);
    advance(A_WHILE);
    EXPECT_EQ(heard(), "save");
}

struct RatingPopup : ExplanationPopups {
    RatingPopup() {
        listenTo(rating);
        show(rating, {1120, 600});
    }

    static QString stars() { return selection(Style::POPUP_EXPLANATIONS_RATE_CHECKBOX); }
    // Stars count from 1 and controls from 0, hence the - 1.
    void tapStar(int star) const {
        tap(controls(Style::POPUP_EXPLANATIONS_RATE_CHECKBOX).at(star - 1));
        advance(A_WHILE);
    }

    ExplanationsRatingPopup* rating = root->make<ExplanationsRatingPopup>();
};

TEST_F(RatingPopup, StarsLightUpToTheOneTappedAndEachShowingStartsAtOne) {
    EXPECT_EQ(texts(Style::POPUP_EXPLANATIONS_TITLE_LABEL), QStringList{Global::BOOK_TITLE});
    EXPECT_EQ(texts(Style::POPUP_EXPLANATIONS_INFO_LABEL), QStringList{"Saving erases all your marks"});
    EXPECT_TRUE(hasText("Rate the explanations from your teacher  "));
    // A tap sets the rating to that star, whether it goes up or down: 5 and then 3 leaves "xxx--".
    // Tapping the current star again keeps it, as with 4 and 4, so the rating does not drop to
    // nothing.
    const struct {
        QList<int> taps;
        QString stars;
    } cases[] = {
        {{}, "x----"}, {{3, 1}, "x----"}, {{5}, "xxxxx"}, {{5, 3}, "xxx--"}, {{4, 4}, "xxxx-"},
    };
    for (const auto& [taps, expected] : cases) {
        SCOPED_TRACE(qPrintable(expected));
        EXPECT_EQ(stars(), "x----");
        for (const int star : taps)
            tapStar(star);
        EXPECT_EQ(stars(), expected);
        choose(Style::POPUP_EXPLANATIONS_OK_BUTTON);
        EXPECT_EQ(heard(), "save");
        // The lit stars in the expected string are the number to be sent: "xxx--" gives 3.
        EXPECT_EQ(lastPayload<RatingPayload>().stars, expected.count('x'));
        EXPECT_FALSE(rating->stage());
        show(rating, {1120, 600});
    }

    // Changed while the popup is up; the new title is expected at the next showing, not before.
    Global::BOOK_TITLE = "Another Book";
    choose(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    EXPECT_EQ(heard(), "cancel");
    show(rating, {1120, 600});
    EXPECT_EQ(texts(Style::POPUP_EXPLANATIONS_TITLE_LABEL), QStringList{"Another Book"});
}

struct DownloadList : ExplanationPopups {
    DownloadList() {
        download->setDataProvider(makeList<ExplanationItem>({
            {.title = "Water",
             .author = "Mimoza Çela",
             .school = "Shkolla “Ylberi”",
             .description = "Rivers",
             .id = "4"},
            {.title = "Plants", .author = "Arben Hoxha", .school = "", .description = "Roots", .id = "9"},
        }));
        listenTo(download);
        show(download, {680, 1120});
    }

    // The labels hold the author, school and description of the chosen row. With no row chosen
    // they show those three words as placeholders.
    static QStringList details() { return texts(Style::POPUP_EXPLANATIONS_WHITE_LABEL); }
    // Taps whatever label on the stage bears this text, so a title should not also appear among
    // the details.
    void tapRow(const QString& title) {
        for (Label* label : stage().findChildren<Label*>()) {
            if (label->stage() && label->text() == title)
                tap(label);
        }
        advance(A_WHILE);
    }

    ExplanationsDownloadPopup* download = root->make<ExplanationsDownloadPopup>();
};

TEST_F(DownloadList, ATappedRowShowsItsDetailsAndIsWhatTheButtonDownloads) {
    EXPECT_EQ(details(), QStringList({"Author", "School", "Description"}));
    choose(Style::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON);
    EXPECT_EQ(heard(), "") << "nothing is chosen yet";
    EXPECT_TRUE(download->stage());

    typeInto(Style::POPUP_EXPLANATIONS_SEARCH_LINE_INPUT, "Plants");
    pressKey(Qt::Key_Return);
    choose(Style::POPUP_EXPLANATIONS_SEARCH_BUTTON);
    EXPECT_TRUE(hasText("Water")) << "the search field searches nothing";

    tapRow("Plants");
    // An empty school stays empty; the placeholder belongs to the state without a choice.
    EXPECT_EQ(details(), QStringList({"Arben Hoxha", "", "Roots"}));
    tapRow("Water");
    EXPECT_EQ(details(), QStringList({"Mimoza Çela", "Shkolla “Ylberi”", "Rivers"}));
    choose(Style::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON);
    EXPECT_EQ(heard(), "download");
    // The id identifies the chosen explanation to whoever handles the download.
    EXPECT_EQ(lastPayload<ExplanationPayload>().id, "4");
    EXPECT_FALSE(download->stage());

    show(download, {680, 1120});
    EXPECT_EQ(details(), QStringList({"Mimoza Çela", "Shkolla “Ylberi”", "Rivers"})) << "the list keeps its state";
    // "Water" moves from the first row to the second and gets new details. The choice must follow
    // the item and not its position, and the labels must show the new values.
    download->setDataProvider(makeList<ExplanationItem>(
        {{.title = "Leaves", .id = "11"},
         {.title = "Water", .author = "M. Çela", .school = "", .description = "Seas", .id = "4"}}));
    EXPECT_EQ(details(), QStringList({"M. Çela", "", "Seas"})) << "a chosen row that is still there stays chosen";
    // The chosen item is gone from this list, so the choice is dropped, the placeholders return
    // and the button has nothing to download.
    download->setDataProvider(makeList<ExplanationItem>({{.title = "Leaves", .id = "11"}}));
    EXPECT_EQ(details(), QStringList({"Author", "School", "Description"}));
    EXPECT_FALSE(hasText("Water"));
    choose(Style::POPUP_EXPLANATIONS_DOWNLOAD_BUTTON);
    EXPECT_EQ(heard(), "") << "a new list has no row chosen";
    choose(Style::POPUP_EXPLANATIONS_CLOSE_BUTTON);
    EXPECT_FALSE(download->stage());
}

} // namespace
} // namespace tavelo::test
