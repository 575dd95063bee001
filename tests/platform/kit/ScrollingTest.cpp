/*
 * Scrolls a list of 20,000 rows and a pager by drag, throw, wheel and code, and checks where they
 * come to rest. Rows are 50 high and carry their number, so the number found at a point tells
 * which part of the list is shown. Taps are recorded through the list's selection, which lets the
 * tests prove that scrolling does not select. Other tests change the data, or destroy the list,
 * while a touch or a glide is under way.
 */
#include "platform/kit/Button.h"
#include "platform/kit/List.h"
#include "platform/kit/ScrollContainer.h"
#include "support/Screen.h"

#include <numeric>

namespace tavelo::test {
namespace {

struct NumberRow : ItemRenderer {
    int number = -1;
    // The fixed height makes the sums in the tests work: the row at y is (position + y) / 50, cut
    // to a whole number.
    NumberRow() { setHeight(50); }
    void showItem(int item) { number = item; }
};

struct Lists : StageTest {
    List* list = stage().add<List>();
    SharedList<int> numbers = makeList<int>();
    QList<int> tapped;

    Lists() {
        std::vector<int> all(20'000);
        std::iota(all.begin(), all.end(), 0);
        numbers->replaceAll(all);
        list->setSize(200, 400);
        list->setDataProvider<NumberRow>(numbers);
        // Looks the item up through the selection, so the index must be set before the event is
        // sent and still fit the current collection.
        list->addEventListener(Event::TRIGGERED, list, [this] { tapped.append(numbers->at(list->selectedIndex())); });
    }

    // Returns -1 where no row lies under the point, such as below a short list.
    static int numberAt(qreal y) {
        const auto* row = dynamic_cast<NumberRow*>(stage().objectAt({100, y}));
        return row ? row->number : -1;
    }
    qreal position() const { return list->scrollPosition().y(); }
};

TEST_F(Lists, ScrollByDragAndWheelAndADragIsNoTap) {
    for (const TouchDevice device : {TouchDevice::Mouse, TouchDevice::Finger}) {
        useDevice(device);
        list->setScrollPosition({});
        drag({100, 340}, {100, 310});
        drag({20, 30}, {180, 30});
        advance(A_WHILE);
        EXPECT_EQ(position(), 30);
        tap(QPointF(100, 30));
        // The sideways drag has neither scrolled nor tapped. At position 30 the point 30 is at 60
        // in the content, which is row 1.
        EXPECT_EQ(std::exchange(tapped, {}), QList<int>({1}));
    }
    wheel({100, 100}, 1);
    wheel({100, 100}, 2);
    advance(A_WHILE);
    // Three wheel steps of 80 from 30. The second call comes before the first has finished and has
    // to add to its goal.
    EXPECT_EQ(position(), 270);
}

TEST_F(Lists, AThrowGlidesOnAndATouchStopsItWithoutATap) {
    // The last argument is 0: the finger does not rest before it lets go, so the list is thrown
    // and goes beyond the 200 units dragged.
    drag({100, 350}, {100, 150}, 0);
    advance(0.2);
    EXPECT_GT(position(), 300);
    EXPECT_TRUE(list->isScrolling());

    const qreal caught = position();
    tap(QPointF(100, 100));
    advance(A_WHILE);
    EXPECT_EQ(position(), caught);
    EXPECT_TRUE(tapped.isEmpty());
    EXPECT_FALSE(FrameClock::current().isTicking());
}

TEST_F(Lists, SpringBackFromAnElasticEdgeAndStopAtAHardOne) {
    drag({100, 50}, {100, 350});
    EXPECT_LT(position(), -50);
    advance(A_WHILE);
    EXPECT_EQ(position(), 0);

    list->setElasticEdges(false);
    drag({100, 50}, {100, 350});
    EXPECT_EQ(position(), 0);
}

TEST_F(Lists, MakeRowsOnlyForWhatIsInView) {
    list->scrollToIndex(19'999);
    // The content is 1,000,000 high and the view 400, so the list stops at 999,600, and 375 below
    // that is in the last row.
    EXPECT_EQ(numberAt(375), 19'999);
    drag({100, 50}, {100, 325});
    EXPECT_EQ(numberAt(390), 19'994);
    // Eight rows fill the view, and a ninth is needed when both edges cut through a row, as at
    // this position.
    EXPECT_LE(list->findChildren<ItemRenderer*>().size(), 9);
}

TEST_F(Lists, FollowTheirCollection) {
    tap(QPointF(100, 125));
    numbers->removeItemAt(0);
    numbers->setItemAt(0, 77);
    EXPECT_EQ(numberAt(25), 77);
    // Row 2 was selected. After the removal the selection has moved to index 1 and still means the
    // same item.
    EXPECT_EQ(numbers->at(list->selectedIndex()), 2);

    drag({100, 350}, {100, 50}, 0);
    // Replaces the data while the list still glides. The glide has to end within the two rows that
    // are left, and the selection is cleared.
    numbers->replaceAll({5});
    numbers->addItem(6);
    advance(A_WHILE);
    EXPECT_EQ(numberAt(75), 6);
    EXPECT_EQ(numberAt(125), -1);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Lists, StillScrollAfterATouchedRowHasGone) {
    press({100, 25});
    // Rebuilds the rows between press and release, so the touched row is gone. The lost touch must
    // neither tap nor block the wheel.
    list->setDataProvider<NumberRow>(numbers);
    release({100, 25});
    wheel({100, 100}, 1);
    advance(A_WHILE);
    EXPECT_EQ(position(), 80);
    EXPECT_TRUE(tapped.isEmpty());
}

TEST_F(Lists, MayBeGivenNewRecordsOrDestroyedByATap) {
    // Runs after the fixture's listener, which has already recorded the tap: a size of 1 means the
    // first tap. It puts new records in place, and the second tap destroys the list during its own
    // event.
    list->addEventListener(Event::TRIGGERED, list, [this] {
        if (tapped.size() == 1)
            list->setDataProvider<NumberRow>(numbers = makeList<int>({42}));
        else
            const std::unique_ptr<List> doomed(list);
    });
    tap(QPointF(100, 25));
    tap(QPointF(100, 25));
    EXPECT_EQ(tapped, QList<int>({0, 42}));
}

using Pages = StageTest;

TEST_F(Pages, SettleOnWholePagesAndReportStartAndEnd) {
    auto* pager = stage().add<ScrollContainer>();
    pager->setSize(300, 200);
    pager->setDirections(Qt::Horizontal);
    pager->setSnapToPages(true);
    pager->setLayout(TileLayout{});
    QString events;
    for (int i = 0; i < 3; ++i) {
        auto* button = pager->content()->add<Button>();
        button->setSize(280, 200);
        button->addEventListener(Event::TRIGGERED, pager, [&] { events += "tap "; });
    }
    pager->addEventListener(Scroller::SCROLL_START, pager, [&] { events += "start "; });
    pager->addEventListener(Scroller::SCROLL_COMPLETE, pager,
                            [&] { events += QString::number(pager->pageIndex()) + ' '; });

    // Dragging 60 of 300 and then resting falls back to page 0; the same drag without a rest is a
    // throw and reaches page 1.
    for (const double rest : {0.5, 0.0}) {
        drag({200, 100}, {140, 100}, rest);
        advance(A_WHILE);
    }
    wheel({100, 100}, 1);
    advance(A_WHILE);
    // Page 3 does not exist, as the pages are 0 to 2. The pager is on the last one already, so no
    // further event is heard.
    pager->scrollToPage(3, 0.5);
    EXPECT_EQ(events, "start 0 start 1 start 2 ");
    EXPECT_EQ(pager->pageCount(), 3);

    pager->setSize(400, 200);
    settle();
    // Page 2 has to stay in view after the resize, so the offset moves from 2 * 300 to 2 * 400.
    EXPECT_EQ(pager->scrollPosition(), QPointF(800, 0));
}

} // namespace
} // namespace tavelo::test
