/*
 * Places boxes in a LayoutGroup and compares their rectangles with positions worked out by hand.
 * The Layouts fixture adds children of known size, with anchors or under a row, column or tile
 * layout. Reading a box right after a change has to give the new arrangement, so the tests seldom
 * settle first.
 */
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/LayoutGroup.h"
#include "support/Screen.h"

namespace tavelo::test {
namespace {

struct Layouts : StageTest {
    LayoutGroup* group = stage().add<LayoutGroup>();

    Control* box(QSizeF size, Anchors anchors = {}) {
        auto* control = group->add<Control>(StyleName(), std::move(anchors));
        control->setSize(size.width(), size.height());
        return control;
    }
};

TEST_F(Layouts, AnchorsFollowSiblingsInAnyOrderAndTheParentsSize) {
    group->setSize(400, 300);
    Control* body = box({});
    Control* title = box({0, 30});
    Control* close = box({50, 50}, {.top = nextTo(title, -10), .right = 5});
    // Title needs close for its right edge and close needs title for its top. That is no circle,
    // as the axes are separate: close starts at 400 - 5 - 50 = 345, so title ends at 335 and is
    // 325 wide, and close starts at 30 - 10 = 20.
    title->setAnchors({.top = 0, .left = 10, .right = nextTo(close, 10)});
    body->setAnchors({.top = nextTo(close), .left = 0, .right = 0, .bottom = 20});
    Control* centred = box({100, 40}, {.centerX = 10, .centerY = 0});

    EXPECT_EQ(boxOf(title), QRectF(10, 0, 325, 30));
    EXPECT_EQ(boxOf(close), QRectF(345, 20, 50, 50));
    EXPECT_EQ(boxOf(body), QRectF(0, 70, 400, 210));
    EXPECT_EQ(boxOf(centred), QRectF(160, 130, 100, 40));

    group->setSize(200, 50);
    EXPECT_EQ(boxOf(title), QRectF(10, 0, 125, 30));
    // Top 70 lies below the bottom edge at 50 - 20 = 30; the height stops at 0 and does not turn
    // negative.
    EXPECT_EQ(boxOf(body).height(), 0);
}

TEST_F(Layouts, AHiddenControlKeepsItsPlaceAndAnExcludedOneGivesItUp) {
    Control* first = box({10, 20}, {.top = 5});
    Control* second = box({10, 20}, {.top = nextTo(first)});
    Control* third = box({10, 20}, {.top = nextTo(second)});
    second->hide();
    // The hidden box still counts, 5 + 20 + 20 = 45. Once excluded, what hangs on it moves up to
    // its place at 25, and the group shrinks to 25 + 20 = 45.
    EXPECT_EQ(boxOf(third).top(), 45);
    second->setIncludedInLayout(false);
    EXPECT_EQ(boxOf(third).top(), 25);
    EXPECT_EQ(group->size(), QSizeF(10, 45));
}

TEST_F(Layouts, CircularAndDestroyedAnchorsDoNoHarm) {
    Control* first = box({10, 20});
    Control* second = box({10, 20}, {.top = nextTo(first)});
    first->setAnchors({.top = nextTo(second)});
    // Two boxes that wait for each other must not keep the layout running forever. When one is
    // gone, the other falls back to the top.
    settle();
    first->dispose();
    EXPECT_EQ(boxOf(second).top(), 0);
}

TEST_F(Layouts, WrappedTextGetsItsHeightFromItsWidthAndAPictureItsWidthFromItsHeight) {
    group->setWidth(300);
    auto* text = group->add<Label>(StyleName(), Anchors{.top = 0, .left = 0, .right = 0});
    text->setWordWrap(true);
    text->setText("One line");
    Control* footer = box({10, 10}, {.top = nextTo(text)});
    // The footer hangs under the text, so its top is the height of one line and serves as the
    // measure for the wrapped text.
    const qreal lineHeight = boxOf(footer).top();
    text->setText(QString("word ").repeated(40));
    EXPECT_GE(boxOf(footer).top(), 3 * lineHeight);
    EXPECT_EQ(group->height(), boxOf(footer).bottom());

    group->setHeight(100);
    auto* cover = group->add<ImageLoader>(StyleName(), Anchors{.top = 0, .left = 0, .bottom = 0});
    cover->setSource(Texture::fromColor({10, 20}, Qt::red));
    text->setAnchor(&Anchors::left, nextTo(cover));
    // Anchored at top and bottom, the cover is 100 high; its 10 by 20 picture then asks for a
    // width of 50, and the text starts there.
    EXPECT_EQ(boxOf(text).left(), 50);
}

TEST_F(Layouts, RowsAndColumnsAlignTheirChildren) {
    Control* first = box({40, 20});
    Control* second = box({60, 40});
    group->setPadding(5);
    group->setLayout(HorizontalLayout{.gap = 10, .horizontalAlign = Align::Center, .verticalAlign = Align::End});
    // Without a set size the group wraps its content: 40 + 10 + 60 plus twice the padding of 5
    // makes 120, and 40 + 10 makes 50.
    EXPECT_EQ(boxOf(group).size(), QSizeF(120, 50));
    group->setSize(220, 110);
    // 100 units are spare in width, so the row starts at 5 + 50 = 55. Align::End puts both bottoms
    // at 110 - 5 = 105.
    EXPECT_EQ(boxOf(first), QRectF(55, 85, 40, 20));
    EXPECT_EQ(boxOf(second), QRectF(105, 65, 60, 40));

    group->setLayout(VerticalLayout{.gap = 10, .horizontalAlign = Align::Stretch});
    EXPECT_EQ(boxOf(second), QRectF(5, 35, 210, 40));
}

TEST_F(Layouts, TilesFillPagesRowByRow) {
    group->setSize(300, 250);
    group->setLayout(TileLayout{.gap = 10});
    QList<Control*> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.append(box({i == 0 ? 100.0 : 50.0, 100}));
    // Tiles take the largest size, 100 by 100, so two fit in a row of 300 with 25 spare on either
    // side of both. Two rows and a gap need 210 of 250, which leaves 20 above. The fifth tile
    // opens the second page at 300 + 25.
    EXPECT_EQ(boxOf(tiles[1]), QRectF(175, 20, 100, 100));
    EXPECT_EQ(boxOf(tiles[2]), QRectF(25, 130, 100, 100));
    EXPECT_EQ(boxOf(tiles[4]), QRectF(325, 20, 100, 100));

    group->setLayout(TileLayout{.itemAlign = Align::Center, .maxPerPage = 1});
    // With one tile per page the third starts at 600. Centred and not stretched, it keeps its
    // width of 50 and lies at 600 + 125.
    EXPECT_EQ(boxOf(tiles[2]), QRectF(725, 75, 50, 100));
}

} // namespace
} // namespace tavelo::test
