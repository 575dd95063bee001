/*
 * Checks the panels that slide over the reading screen: pen, attachments, tools, synchronizing and
 * settings. Time is moved by hand with advance(), so a test can stop a slide halfway and look.
 * Buttons are checked by the events they raise, in order, and by which of them remain selected.
 * The last test reads pixels from a screenshot to see whether the captions fit their cells in both
 * languages.
 */
#include "events/Payloads.h"
#include "filesystem/OptionsSerializer.h"
#include "support/ThemedStageTest.h"
#include "utils/Localization.h"
#include "view/panels/BottomPanel.h"
#include "view/panels/ToolsPanel.h"
#include "view/panels/base/Cells.h"
#include "view/panels/options/OptionsPanel.h"
#include "view/panels/other/AttachmentPanel.h"
#include "view/panels/other/SynchronizePanel.h"
#include "view/panels/pen/PenOptionsPanel.h"
#include "view/panels/pen/PenOptionsPhotoPanel.h"

namespace tavelo::test {
namespace {

using Style = TaveloTheme;
using enum UIStyle;

struct Panels : ThemedStageTest {
    template <class Panel, class... Arguments>
    Panel* slideIn(Arguments... arguments) {
        // The arguments go to the panel's constructor. The panel is returned after its slide has
        // ended, since it takes no taps before.
        auto* panel = root->add<Panel>(arguments...);
        panel->show();
        advance(A_WHILE);
        return panel;
    }

    void expectEvents(std::initializer_list<std::pair<StyleName, const char*>> buttons) {
        // Buttons are tapped in the order given, and heard() starts afresh after each one. The
        // selection carries over, so an entry can depend on those before it.
        for (const auto& [style, events] : buttons) {
            choose(style);
            EXPECT_EQ(heard(), events) << style.text();
        }
    }
};

TEST_F(Panels, SlideInUntouchableAndCountAsHiddenUntilTheyArrive) {
    // Row 5, three cells wide. Hidden, its left edge lies at 1 - 3 = -2 cells, and opened at one
    // cell, beside the tool column.
    auto* panel = root->add<PenOptionsPanel>(5, 3);
    record(panel, {TaveloEvent::START_DELETE_DRAWING});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->targetLeft(), -2 * CELL);

    // The call goes through the base class, and must start the slide all the same.
    static_cast<DisplayObject*>(panel)->show();
    advance(0.25);
    // Half of the half second has passed. The motion slows towards its end, so 1 - 0.5^3 = 0.875
    // of the three cells are already covered.
    EXPECT_NEAR(boxOf(panel).left(), -2 * CELL + 0.875 * 3 * CELL, 0.01);
    tap(control(Style::PEN_DELETE_BUTTON));
    EXPECT_EQ(heard(), "");
    // While it moves in, the panel is visible but still counts as hidden, which is why the tap had
    // no effect.
    EXPECT_TRUE(panel->isHided());

    advance(0.25);
    EXPECT_FALSE(panel->isHided());
    EXPECT_EQ(boxOf(panel), QRectF(CELL, 5 * CELL, 3 * CELL, 768 - 5 * CELL));
    EXPECT_EQ(stage().objectAt({2 * CELL, 9 * CELL}), &stage()) << "below its buttons lies the page";
    expectEvents({{Style::PEN_DELETE_BUTTON, "startDeleteDrawing"}});

    panel->hide();
    advance(0.4);
    // Going out, the panel counts as open until the full half second is over.
    EXPECT_FALSE(panel->isHided());
    advance(0.1);
    EXPECT_TRUE(panel->isHided());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Panels, ASlideThatCutsAnotherShortRunsTheWholeWay) {
    auto* panel = root->add<AttachmentPanel>(7, 3);
    panel->show();
    advance(0.1);
    panel->hide();
    // The target names the opposite end of the slide just begun: the open place after hide(), and
    // the hidden one after show().
    EXPECT_EQ(panel->targetLeft(), CELL);
    // The second slide starts from where the first was stopped. It must still arrive at its own
    // end and not be undone by the first one finishing late.
    advance(A_WHILE);
    EXPECT_TRUE(panel->isHided());
    EXPECT_FALSE(panel->isVisible());

    panel->show();
    advance(A_WHILE);
    panel->hide();
    advance(0.1);
    panel->show();
    EXPECT_EQ(panel->targetLeft(), -2 * CELL);
    advance(A_WHILE);
    EXPECT_FALSE(panel->isHided());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(Panels, TheToolsRaiseTheirEventsInOrder) {
    auto* tools = root->add<ToolsPanel>();
    record(tools, {TaveloEvent::CHANGE_TOOL, TaveloEvent::DO_CURSOR, TaveloEvent::SHOW_SYNCHRONIZE_PANEL,
                   TaveloEvent::SHOW_CONTENTS, TaveloEvent::START_SELECTION, TaveloEvent::START_UN_SELECTION,
                   TaveloEvent::SHOW_PEN, TaveloEvent::ADD_NOTE_ANNOTATION, TaveloEvent::SHOW_ATTACH,
                   TaveloEvent::SHOW_BLACKBOARD});
    useDevice(TouchDevice::Finger);

    // The tools that return to the cursor first announce that change and then themselves, so an
    // owner can close the old tool before it opens the new one. The synchronize button leaves the
    // cursor selected as well.
    expectEvents({{Style::SYNCHRONIZE_BUTTON, "changeTool doCursor showSynchronizePanel"}});
    EXPECT_TRUE(isSelected(Style::SYNCHRONIZE_BUTTON) && isSelected(Style::CURSOR_BUTTON));
    // Notes, attachments, the blackboard and the pen raise their own event alone. A second tap on
    // the pen raises it again instead of switching it off.
    expectEvents({
        {Style::LIBRARY_BUTTON, "changeTool doCursor showContents"},
        {Style::SELECT_BUTTON, "changeTool doCursor startSelection"},
        {Style::UN_SELECT_BUTTON, "changeTool doCursor startUnSelection"},
        {Style::NOTES_BUTTON, "addNoteAnnotation"},
        {Style::ATTACH_BUTTON, "showAttach"},
        {Style::TOOLS_BUTTON, "showBlackboard"},
        {Style::PEN_BUTTON, "showPen"},
        {Style::PEN_BUTTON, "showPen"},
        {Style::CURSOR_BUTTON, "changeTool doCursor"},
    });
    // After the pen and then the cursor, the tool still reads "pen". Only another tap on the
    // cursor makes it "no".
    EXPECT_EQ(QString(tools->currentTool()), "pen");
    choose(Style::CURSOR_BUTTON);
    EXPECT_EQ(QString(tools->currentTool()), "no");
}

TEST_F(Panels, EachKindOfUserGetsItsOwnToolsWithThePenInItsRow) {
    auto* tools = root->add<ToolsPanel>();
    auto* synchronize = slideIn<SynchronizePanel>(0, 3);
    // A missing button counts as row -1, so one list can state both which tools exist and where
    // they are.
    const auto rowOf = [](StyleName style) { return controls(style).isEmpty() ? -1 : control(style)->y() / CELL; };

    // The pen stays in row 5 for each user, the row in which its options open. The tools below it
    // close up where one is missing: the last is in row 6, 8 or 7.
    const struct {
        UIStyle style;
        QList<qreal> rows;
        qreal resetColumn;
    } users[] = {
        {UI_READER, {-1, 5, -1, -1, 6}, 1},
        {UI_TEACHER, {0, 5, 6, 7, 8}, 2},
        {UI_STUDENT, {0, 5, 6, -1, 7}, 1},
    };
    for (const auto& [style, rows, resetColumn] : users) {
        tools->setUiStyle(style);
        synchronize->setUiStyle(style);
        EXPECT_EQ(QList({rowOf(Style::SYNCHRONIZE_BUTTON), rowOf(Style::PEN_BUTTON), rowOf(Style::NOTES_BUTTON),
                         rowOf(Style::ATTACH_BUTTON), rowOf(Style::TOOLS_BUTTON)}),
                  rows);
        // Only a teacher can upload. That button takes a cell of its own and pushes the reset
        // button from column 1 to column 2.
        EXPECT_EQ(controls(Style::SYNCHRONIZE_UPLOAD_BUTTON).isEmpty(), style != UI_TEACHER);
        EXPECT_EQ(control(Style::SYNCHRONIZE_DEFAULT_BUTTON)->x(), resetColumn * CELL);
    }
}

TEST_F(Panels, ThePenKeepsAModeASizeAndAColourApart) {
    record(slideIn<PenOptionsPanel>(5, 3), {TaveloEvent::START_FREE_DRAWING, TaveloEvent::START_DIRECT_DRAWING,
                                            TaveloEvent::CHANGE_DRAWING_BRUSH, TaveloEvent::CHANGE_DRAWING_COLOR});
    // There are three independent groups, each with one selected button. Choosing in one group
    // must leave the other two as they were, which the checks at the end confirm.
    EXPECT_TRUE(isSelected(Style::PEN_FREE_BUTTON2) && isSelected(Style::PEN_SIZE_SMALL_BUTTON) &&
                isSelected(Style::PEN_COLOR_RED_BUTTON));

    expectEvents({{Style::PEN_FREE_BUTTON2, "startFreeDrawing"},
                  {Style::PEN_DIRECT_BUTTON, "startDirectDrawing"},
                  {Style::PEN_SIZE_MIDDLE_BUTTON, "changeDrawingBrush"}});
    EXPECT_EQ(lastPayload<BrushPayload>().size, 14);
    expectEvents({{Style::PEN_COLOR_GREEN_BUTTON, "changeDrawingColor"}});
    EXPECT_EQ(lastPayload<ColorPayload>().color, 0x25EC42U);
    EXPECT_TRUE(isSelected(Style::PEN_DIRECT_BUTTON) && isSelected(Style::PEN_SIZE_MIDDLE_BUTTON));
    EXPECT_FALSE(isSelected(Style::PEN_COLOR_RED_BUTTON));
}

TEST_F(Panels, ThePhotoPenDropsDownAndStartsAnewEvenInMidSlide) {
    auto* panel = slideIn<PenOptionsPhotoPanel>();
    // This panel hangs at the right edge, 50 below the top, and slides vertically.
    EXPECT_EQ(boxOf(panel), QRectF(1024 - 3 * CELL, 50, 3 * CELL, 3 * CELL));

    panel->show();
    advance(0.1);
    // init() comes in the middle of a slide. The clock then runs on, because a slide that was not
    // stopped would bring the panel back only later.
    panel->init();
    advance(A_WHILE);
    EXPECT_TRUE(panel->isHided());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->targetTop(), -3 * CELL);
}

struct Settings : Panels {
    OptionsPanel* panel = root->add<OptionsPanel>();
    Control* bar = root->add<LayoutGroup>(Style::BUTTON_PANEL, Anchors{.left = 0, .right = 0, .bottom = 0});

    Settings() {
        bar->setHeight(CELL);
        // The column hangs on the top of the bar, at the distance that the panel itself names as
        // hidden. The bar therefore needs its height first.
        panel->setAnchors({.right = 0, .bottom = nextTo(bar, panel->targetBottom())});
        record(panel, {TaveloEvent::CONFIG_ABOUT, TaveloEvent::CONFIG_LANGUAGE, TaveloEvent::CONFIG_TABLET0,
                       TaveloEvent::CONFIG_TABLET1, TaveloEvent::CONFIG_EXPLANATIONS0,
                       TaveloEvent::CONFIG_EXPLANATIONS1, TaveloEvent::CONFIG_BACKGROUND, TaveloEvent::CONFIG_INTERFACE,
                       TaveloEvent::CONFIG_BACKGROUND_WHITE, TaveloEvent::CONFIG_INTERFACE_ORANGE});
    }

    // Waits for the slide to end, since a tap on the moving column would be lost.
    void openColumn() {
        panel->show();
        advance(A_WHILE);
    }
};

TEST_F(Settings, MostButtonsCloseTheColumnAndThePairsTakeTurns) {
    // With default options the tablet pair starts with its 0 event, the explanations with their 1
    // event. Each tap then turns the pair over, so the next one sends the other event.
    panel->setOptions({});
    const std::pair<int, const char*> taps[] = {
        {0, "configAbout"},   {1, "configLanguage"},      {4, "configTablet0"},
        {4, "configTablet1"}, {5, "configExplanations1"}, {5, "configExplanations0"},
    };
    for (const auto& [row, event] : taps) {
        openColumn();
        // The column is six cells high above a bar of one cell, hence the top at 768 - 7 cells.
        EXPECT_EQ(boxOf(panel), QRectF(1024 - 3 * CELL, 768 - 7 * CELL, 3 * CELL, 6 * CELL));
        const QPointF cell = boxOf(panel).topLeft() + QPointF(0.5, row + 0.5) * CELL;
        tap(cell);
        // The first tap has begun to close the column, so this one at the same place must not be
        // heard.
        tap(cell);
        EXPECT_EQ(heard(), event) << "a closing column takes no second tap";
        advance(A_WHILE);
        EXPECT_TRUE(panel->isHided());
    }
}

TEST_F(Settings, TheStripsShowTheStoredChoicesAndCloseWithTheColumn) {
    panel->setOptions({.background = "gray", .tabletMode = 1, .theme = "green"});
    openColumn();
    EXPECT_EQ(controls(Style::CONFIG_BUTTON_TABLET1).size(), 1);
    expectEvents(
        {{Style::CONFIG_BUTTON_BACKGROUND, "configBackground"}, {Style::CONFIG_BUTTON_INTERFACE, "configInterface"}});

    // The button only raises its event; the strip opens when the owner calls this. Calling it
    // again closes the strip.
    panel->switchBackgroundMenu();
    advance(A_WHILE);
    EXPECT_TRUE(isSelected(Style::CONFIG_BUTTON_BACKGROUND_GRAY));
    EXPECT_EQ(boxOf(control(Style::CONFIG_BUTTON_BACKGROUND_WHITE)),
              boxOf(control(Style::CONFIG_BUTTON_BACKGROUND)).translated(CELL, 0));
    expectEvents({{Style::CONFIG_BUTTON_BACKGROUND_WHITE, "configBackgroundWhite"}});

    panel->switchBackgroundMenu();
    panel->switchInterfaceMenu();
    // No time has passed yet. The strip that is about to slide out must not show on the far side
    // of its column, where the screen is still black.
    EXPECT_EQ(colourAt(centerOf(control(Style::CONFIG_BUTTON_INTERFACE)) - QPointF(CELL, 0)), QColor(Qt::black));
    advance(A_WHILE);
    EXPECT_TRUE(controls(Style::CONFIG_BUTTON_BACKGROUND_WHITE).isEmpty());
    EXPECT_TRUE(isSelected(Style::CONFIG_BUTTON_INTERFACE_GREEN));
    expectEvents({{Style::CONFIG_BUTTON_INTERFACE_ORANGE, "configInterfaceOrange"}});

    panel->hide();
    advance(A_WHILE);
    openColumn();
    // Closing the column closes its strip too, so the column comes back without it.
    EXPECT_TRUE(controls(Style::CONFIG_BUTTON_INTERFACE_GREEN).isEmpty());
}

/// The reading screen's tool column and bottom bar, in the words of the parameter.
struct Captions : ThemedStageTest, testing::WithParamInterface<const char*> {
    Captions() {
        // The words are loaded before the panels are built, so the captions are in the language
        // under test from the start.
        EXPECT_TRUE(Localization::load(GetParam()));
        root->add<ToolsPanel>()->setAnchors({.top = 0, .left = 0, .bottom = CELL});
        root->add<BottomPanel>()->setAnchors({.left = 0, .right = 0, .bottom = 0});
    }
};

INSTANTIATE_TEST_SUITE_P(, Captions, testing::Values("al", "en"));

// Read off the screen, since what counts is where the letters land, at each pixel ratio that the tests run. A caption
// that is too wide shrinks, but no further than it must: it stays legible.
TEST_P(Captions, StayInsideTheirCellsClearOfTheNeighbours) {
    // Both lengths are in stage units and are multiplied by the pixel ratio before use. At a ratio
    // of 2 the clearance is 6 pixels and the least height 10.
    constexpr qreal CLEARANCE = 3;
    constexpr qreal LEGIBLE_HEIGHT = 5;
    // Below the plate of the icon.
    constexpr qreal CAPTION_TOP = 0.66;
    settle();
    const QImage screen = screenshot();
    const qreal ratio = screen.width() / stage().width();
    const int clearance = qCeil(CLEARANCE * ratio);

    int captions = 0;
    for (const Button* button : root->findChildren<Button*>()) {
        // Leaves out what is not on screen and what has no caption. The page counter is a button
        // too, but its text is a page number.
        if (!button->stage() || !button->isVisible() || button->label().isEmpty() ||
            button->styleName() == Style::PAGE_COUNTER_BUTTON)
            continue;
        ++captions;
        const QRectF box = boxOf(button);
        const int left = qRound(box.left() * ratio);
        const int right = qRound(box.right() * ratio);
        // The bounds are rounded inwards at the top and bottom, so that no row of the icon's plate
        // or of the next cell is read as ink.
        const int top = qCeil((box.top() + CAPTION_TOP * box.height()) * ratio);
        const int bottom = qFloor(box.bottom() * ratio) - 1;
        // The corner of the cell stands for its background, which assumes that no letter reaches
        // that pixel.
        const QColor ground = screen.pixelColor(left + 1, bottom);
        const auto isInk = [&](int x, int y) {
            const QColor pixel = screen.pixelColor(x, y);
            // The channel that differs most decides. The threshold keeps faint smoothing at the
            // edges of letters from counting as ink.
            return std::max({std::abs(pixel.red() - ground.red()), std::abs(pixel.green() - ground.green()),
                             std::abs(pixel.blue() - ground.blue())}) > 48;
        };
        QRect inside;
        QRect atTheEdges;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!isInk(x, y))
                    continue;
                // With a clearance of 3, a cell from 0 to 64 has its edges at 0 to 2 and 61 to 63.
                // Each pixel of ink widens one of the two rectangles, which start out empty.
                const bool atAnEdge = x < left + clearance || x >= right - clearance;
                (atAnEdge ? atTheEdges : inside) |= QRect(x, y, 1, 1);
            }
        }
        SCOPED_TRACE(qPrintable(button->label()));
        EXPECT_TRUE(atTheEdges.isNull()) << "ink at x " << atTheEdges.left() << " to " << atTheEdges.right()
                                         << " in the cell from " << left << " to " << right;
        // A caption without any ink leaves the rectangle empty with height 0, so it fails here as
        // well.
        EXPECT_GE(inside.height(), LEGIBLE_HEIGHT * ratio);
    }
    // Without this count, buttons that the condition above skips by mistake would go unnoticed.
    EXPECT_EQ(captions, 9 + 7);
}

} // namespace

} // namespace tavelo::test
