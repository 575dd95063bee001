/*
 * Tests the controls through what a user does and sees: simulated touches go in, and trigger
 * counts, screenshots and single pixels are checked. The Controls fixture makes an 800 by 600
 * root, registers it for pop-ups and builds buttons whose colour tells their state. Several tests
 * delete or remove a control in the middle of its work, and others check that labels, progress
 * bars and screen changes paint what their settings ask for.
 */
#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/ToggleButton.h"
#include "support/Screen.h"

namespace tavelo::test {
namespace {

// Measures 100 by 50, which gives a control without a size of its own its extent; the tests rely
// on (50, 25) being the middle of a button.
Texture solid(const QColor& color) {
    return Texture::fromColor({100, 50}, color);
}

struct Controls : StageTest {
    LayoutGroup* root = stage().add<LayoutGroup>();
    int triggers = 0;

    Controls() {
        root->setSize(800, 600);
        // PopUpManager is reached through static calls, so the root has to be set anew for each
        // fixture.
        PopUpManager::setRoot(root);
    }

    // Makes a button whose pixels tell its state: red when up, green under the mouse, blue when
    // selected. Its triggers are added to the shared counter.
    template <class T = Button>
    T* addButton(qreal left = 0) {
        T* button = root->add<T>(StyleName(), Anchors{.top = 0, .left = left});
        button->setSkins({.up = solid(Qt::red), .hover = solid(Qt::green), .selected = solid(Qt::blue)});
        button->addEventListener(Event::TRIGGERED, root, [this] { ++triggers; });
        return button;
    }
};

TEST_F(Controls, AButtonTriggersOnlyWhenATouchBeginsAndEndsOnIt) {
    Button* button = addButton();
    for (const TouchDevice device : {TouchDevice::Mouse, TouchDevice::Finger}) {
        useDevice(device);
        // Out of the button, into it, and a tap while it is disabled: none of the three may
        // trigger. The exchange below then sets the counter back to 0 for the next device.
        drag({50, 25}, {300, 25});
        drag({300, 25}, {50, 25});
        button->setEnabled(false);
        tap(button);
        button->setEnabled(true);
        EXPECT_EQ(triggers, 0);
        tap(button);
        EXPECT_EQ(std::exchange(triggers, 0), 1);
    }
}

TEST_F(Controls, AButtonShowsTheHoverOfAMouseButNoneAfterAFinger) {
    Button* button = addButton();
    hover({50, 25});
    EXPECT_EQ(colourAt({50, 25}), QColor(Qt::green));
    hover({300, 25});
    EXPECT_EQ(colourAt({50, 25}), QColor(Qt::red));
    useDevice(TouchDevice::Finger);
    tap(button);
    EXPECT_EQ(colourAt({50, 25}), QColor(Qt::red));
}

TEST_F(Controls, ACaptionThatIsTooWideShrinksIntoItsButton) {
    auto* button = root->add<Button>(StyleName(), Anchors{.top = 0, .left = 100});
    button->setFixedSize({62.5, 30});
    button->setLabelFormats({{.size = 11, .color = Qt::white}});
    button->setLabel("Bashkangjit dokumentin");

    const QImage screen = screenshot();
    // A null rectangle adds nothing to a union, so black pixels leave the ink as it is. The button
    // has no skin here, so what is not black belongs to the text. Pixels are compared with layout
    // units directly, which needs a pixel ratio of 1.
    QRect ink;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 300; ++x)
            ink |= qGray(screen.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
    }
    // Clear of the cells beside it by a few pixels, and no smaller than that takes.
    EXPECT_GE(ink.left(), 103);
    // The button covers 100 to 162.5, so 103 to 159 leaves some space at either side, and the
    // width above 50 rules out a text shrunk too far.
    EXPECT_LE(ink.right(), 159);
    EXPECT_GT(ink.width(), 50);
}

TEST_F(Controls, AToggleTriggersBeforeItFlipsAndAGroupKeepsOneSelected) {
    auto* first = addButton<ToggleButton>();
    auto* second = addButton<ToggleButton>(200);
    QList<bool> seen;
    // Reads the state during the event, before the flip: two taps show false, then true, and leave
    // the toggle off.
    second->addEventListener(Event::TRIGGERED, root, [&] { seen.append(second->isSelected()); });
    tap(second);
    tap(second);
    EXPECT_FALSE(second->isSelected());

    ToggleGroup group;
    group.add(first);
    group.add(second);
    // The group selects its first member by itself. The next tap moves the selection to second;
    // one more still triggers but cannot switch it off, hence the final true in seen.
    EXPECT_TRUE(first->isSelected());
    tap(second);
    tap(second);
    EXPECT_EQ(seen, QList<bool>({false, true, false, true}));
    EXPECT_EQ(colourAt(centerOf(first)), QColor(Qt::red));
    EXPECT_EQ(colourAt(centerOf(second)), QColor(Qt::blue));
}

TEST_F(Controls, AToggleMayBeDestroyedByItsOwnTap) {
    const QPointer toggle = addButton<ToggleButton>();
    // Destroys the toggle while its event is running, before the flip that would follow. The hover
    // afterwards checks that the pointer does not go on to the dead button.
    toggle->addEventListener(Event::TRIGGERED, root, [&] { const std::unique_ptr<Button> doomed(toggle); });
    tap(QPointF(50, 25));
    hover({51, 25});
    EXPECT_FALSE(toggle);
}

TEST_F(Controls, AnElidedLabelEndsOnItsLastWholeLine) {
    auto* label = root->add<Label>();
    label->setTextFormat({.size = 20, .color = Qt::white});
    label->setSize(200, 65);
    label->setFitting(Label::Fitting::Elide);
    const auto painted = [&](const QString& text) {
        label->setText(text);
        return screenshot();
    };

    EXPECT_NE(painted("one\ntwo"), painted("one\ntwo\nthree"));
    const QImage elided = painted("one\ntwo\nthree\nfour");
    // Clipping paints the comparison text as it is, without eliding it again. The two pictures
    // match when the second line goes on with the third and ends in an ellipsis.
    label->setFitting(Label::Fitting::Clip);
    EXPECT_EQ(elided, painted("one\ntwo three…"));
}

TEST_F(Controls, OnlyAnHtmlLabelHasLinksAndOnlyWebLinksOpen) {
    auto* label = root->add<Label>();
    const auto tapAt = [&](qreal share) { tap(QPointF(boxOf(label).width() * share, 7)); };
    // Without Html markup the tags are plain text, so the tap at the middle opens nothing.
    label->setText("<a href='https://example.org/'>wwwwwwww</a>");
    tapAt(0.5);

    label->setMarkup(TextBlock::Markup::Html);
    // Three parts of equal width: the taps hit plain text at 0.15, the file link at 0.5 and the
    // web link at 0.85. Just the last one may reach the desktop.
    label->setText("wwww<a href='file:///bin/sh'>wwww</a><a href='https://example.org/register'>wwww</a>");
    for (const qreal share : {0.15, 0.5, 0.85})
        tapAt(share);
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl("https://example.org/register")}));

    label->setTextFormat({.size = 200});
    label->setText("<font color='#ff0000'><a href='https://example.org/'>I</a></font>");
    EXPECT_EQ(colourAt(centerOf(label)), QColor(Qt::red));
}

TEST_F(Controls, AProgressBarFillsItsShare) {
    auto* bar = root->add<ProgressBar>();
    bar->setBackground(solid(Qt::red));
    bar->setFillSkin(solid(Qt::blue));
    bar->setValue(0.3);
    // The bar is as wide as its skins, 100, so 0.3 ends at 30, between the two points. NaN has to
    // count as empty, down to the first pixel.
    EXPECT_EQ(colourAt({28, 10}), QColor(Qt::blue));
    EXPECT_EQ(colourAt({32, 10}), QColor(Qt::red));
    bar->setValue(qQNaN());
    EXPECT_EQ(colourAt({1, 10}), QColor(Qt::red));
}

TEST_F(Controls, ANavigatorFadesTheNewScreenInAlsoWhenInterrupted) {
    auto* navigator = root->add<ScreenNavigator>(StyleName(), Anchors::fill());
    navigator->setTransition({0.25, QEasingCurve::Linear});
    navigator->addScreen<LayoutGroup>("red")->setBackground(solid(Qt::red));
    navigator->addScreen<LayoutGroup>("blue")->setBackground(solid(Qt::blue));
    navigator->showScreen("red");
    EXPECT_EQ(colourAt({400, 300}), QColor(Qt::red));

    navigator->showScreen("blue");
    advance(0.125);
    // Half of the 0.25 s has passed, and a linear fade gives half of 255. Going back to red at
    // this moment must leave one screen behind, not both.
    EXPECT_NEAR(colourAt({400, 300}).blue(), 128, 3);
    navigator->showScreen("red");
    advance(A_WHILE);
    EXPECT_EQ(colourAt({400, 300}), QColor(Qt::red));
    EXPECT_EQ(navigator->displayChildren().size(), 1);
}

TEST_F(Controls, APopUpIsModalUntilItLeavesOrDies) {
    Button* button = addButton();
    auto popUp = std::make_unique<LayoutGroup>();
    popUp->setSize(200, 100);
    // A factory, not an object, so that a new overlay can be made whenever a pop-up needs one.
    const auto white = [] { return std::make_unique<Quad>(QSizeF(16, 16), Qt::white); };

    PopUpManager::addPopUp(popUp.get(), white);
    // Adding it twice must not stack a second overlay, since one removal below has to free the
    // button.
    PopUpManager::addPopUp(popUp.get(), white);
    // Centred in the root: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250. The 16 by 16 overlay
    // is stretched to the far corner.
    EXPECT_EQ(boxOf(popUp.get()), QRectF(300, 250, 200, 100));
    EXPECT_EQ(colourAt({799, 599}), QColor(Qt::white));
    tap(button);
    EXPECT_EQ(triggers, 0);
    popUp->removeFromParent();
    tap(button);
    EXPECT_EQ(triggers, 1);

    PopUpManager::addPopUp(popUp.get());
    tap(button);
    // Destroying the pop-up without removing it must take the overlay along; just the tap after
    // this one counts.
    popUp.reset();
    tap(button);
    EXPECT_EQ(triggers, 2);
}

} // namespace
} // namespace tavelo::test
