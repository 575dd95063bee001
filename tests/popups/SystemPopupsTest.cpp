/*
 * Takes popups through the running application and checks how they open, close and report a
 * choice, with time moved on by explicit steps. Each test makes one popup under the root view and
 * shows it more than once, so anything left over from an earlier showing or closing would upset
 * the next. Taps go through the localized label of a button, as laid out on the screen at that
 * moment.
 */
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "popups/system/LanguagePopup.h"
#include "popups/system/WarningRestartPopup.h"
#include "support/ApplicationTest.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo::test {
namespace {

struct SystemPopups : ApplicationTest {
    SystemPopups() { start("orange", "en"); }

    static void show(Control* popup) { PopUpManager::addPopUp(popup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY); }
    void tapButton(const QString& word) {
        const Button* button = findButton(Localization::getWord(word));
        ASSERT_TRUE(button) << qPrintable(word);
        tap(button);
    }
};

TEST_F(SystemPopups, GrowFromTheirCornerOverAnOverlayAndLeaveOnOk) {
    const QColor uncovered = colourAt({5, 5});
    auto* popup = root().make<MessagePopup>();
    for (const QString message : {"First", "Second"}) {
        popup->setMessage(message);
        show(popup);
        EXPECT_EQ(popup->opacity(), 0);
        // A 400 x 200 popup centred in the 1024 x 768 window has its corner at 312, 284. It starts
        // at three quarters of that size, with the corner already in its final place.
        EXPECT_EQ(boxOf(popup), QRectF(312, 284, 300, 150));
        advance(0.25);
        EXPECT_EQ(boxOf(popup), QRectF(312, 284, 400, 200));
        EXPECT_TRUE(findLabel(message));
        EXPECT_NEAR(colourAt({5, 5}).blue(), uncovered.blue() / 2.0, 2);

        tapButton("config_warning_button");
        advance(0.2);
        EXPECT_TRUE(popup->stage());
        advance(0.05);
        EXPECT_FALSE(popup->stage());
        EXPECT_EQ(colourAt({5, 5}), uncovered);
    }
}

TEST_F(SystemPopups, ClosingStartsFromFullSizeAndShowingAgainCallsItOff) {
    auto* popup = root().make<WarningRestartPopup>();
    show(popup);
    advance(0.05);
    popup->removeFromParentWithAnimation();
    // The popup was still growing after 0.05, so closing has to bring it to full size first.
    EXPECT_EQ(popup->scale(), 1);
    advance(0.1);
    // A removal still pending from the closing would take the popup off again before the checks
    // below.
    show(popup);
    advance(A_WHILE);
    EXPECT_EQ(popup->opacity(), 1);
    EXPECT_TRUE(findLabel(Localization::getWord("config_warning_message")));
}

TEST_F(SystemPopups, TheLanguagePopupReportsTheChoice) {
    auto* popup = root().make<LanguagePopup>();
    QStringList chosen;
    popup->addEventListener(TaveloEvent::CONFIG_LANGUAGE_OK, popup,
                            [&](const TaveloEvent& event) { chosen.append(event.object<LanguagePayload>().language); });
    const auto choose = [&](const QString& preset, const QStringList& buttons) {
        popup->setLanguage(preset);
        show(popup);
        advance(A_WHILE);
        for (const QString& word : buttons)
            tapButton(word);
        advance(A_WHILE);
        EXPECT_FALSE(popup->stage());
    };
    // With "de" preset and no language tapped, accepting reports "al".
    choose("de", {"language_accept"});
    choose("al", {"language_english", "language_english", "language_accept"});
    choose("en", {"language_albanian", "language_accept"});
    EXPECT_EQ(chosen, QStringList({"al", "en", "al"}));
}

} // namespace
} // namespace tavelo::test
