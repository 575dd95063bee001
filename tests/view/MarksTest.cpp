/*
 * Checks how marks on the book's pages are shown, opened and placed. The page renderer sits in a
 * full-size root, and positions are given as fractions of a page's image, so the tests do not
 * depend on the layout. Placing is a conversation: the renderer announces where the mark should
 * go, and the owner answers later with the item or calls it off. By then the page may have turned.
 */
#include "events/Payloads.h"
#include "model/Annotation.h"
#include "support/ThemedStageTest.h"
#include "view/book/PageHolder.h"
#include "view/book/PageRenderer.h"
#include "view/book/PageScroller.h"
#include "view/book/display/AnnotationImages.h"

namespace tavelo::test {
namespace {

using enum Side;

struct Marks : ThemedStageTest {
    PageRenderer* renderer = root->add<PageRenderer>();

    Marks() {
        renderer->setAnchors(Anchors::fill());
        record(renderer, {TaveloEvent::DO_ACTION, TaveloEvent::ADD_ANNOTATION_COMPLETE});
        settle();
        goTo(2);
    }

    // Waits for the pages to load and then for the turn to finish. Positions and marks read
    // earlier could belong to the page being left.
    void goTo(int page) const {
        renderer->goToPage(page);
        waitFor([this] { return !renderer->isLoading(); });
        advance(A_WHILE);
    }

    PageHolder& holder(Side side) const { return renderer->findChild<PageScroller*>()->holder(side); }

    // Both x and y run from 0 to 1 across the page's image, the same measure in which an item
    // stores its place.
    QPointF onPage(Side side, qreal x, qreal y) const { return pointOn(holder(side).pageImage(), x, y); }

    template <class Image = BaseAnnotation>
    QList<Image*> shown(Side side) const {
        settle();
        QList<Image*> images = holder(side).findChildren<Image*>();
        // The holder can contain images that are hidden at the moment, and these must not count as
        // shown.
        images.removeIf([](const Image* image) { return !image->isVisible(); });
        return images;
    }
};

TEST_F(Marks, AnIconOpensAfterThePauseForASecondTapAndAMarginMarkAtOnce) {
    const BaseAnnotation* icon = shown(Right).at(0);
    const BaseAnnotationRuler* tab = shown<BaseAnnotationRuler>(Right).at(0);
    EXPECT_LT(QLineF(boxOf(icon).topLeft(), onPage(Right, icon->item->x, icon->item->y)).length(), 0.01);
    // The tab starts at the page's right edge, x = 1, and is level with the middle of its icon.
    EXPECT_LT(QLineF(centerOf(tab) - QPointF(boxOf(tab).width() / 2, 0), {onPage(Right, 1, 0).x(), centerOf(icon).y()})
                  .length(),
              0.01);

    tap(icon);
    // The event must come between 0.25 and 0.35 seconds after the tap; until then a second tap
    // could still follow.
    advance(0.25);
    EXPECT_EQ(heard(), "");
    advance(0.1);
    EXPECT_EQ(heard(), "doAction");
    EXPECT_EQ(lastPayload<MarkPayload>().item->type, Annotation::TYPE_INFORMATION);

    advance(A_WHILE);
    tap(icon);
    // A second tap within the pause, even on the other page, cancels the opening of the first.
    tap(onPage(Left, 0.5, 0.8));
    advance(A_WHILE);
    EXPECT_EQ(heard(), "");

    tap(tab);
    EXPECT_EQ(heard(), "doAction");
    advance(A_WHILE);
    EXPECT_EQ(heard(), "");
}

TEST_F(Marks, ANewMarkFollowsThePointerAndLandsOnlyWhereItWillBeShownAgain) {
    // The placing mode outlasts the page turns below. On -2 and 0 the left side takes no mark, so
    // neither a pointer image nor an event may appear there.
    renderer->dispatchEvent(Event(TaveloEvent::ADD_LINK_ANNOTATION));
    for (const int page : {-2, 0}) {
        goTo(page);
        hover(onPage(Left, 0.5, 0.5));
        tap(onPage(Left, 0.5, 0.5));
        EXPECT_TRUE(shown(Left).isEmpty());
    }
    EXPECT_EQ(heard(), "");

    hover(onPage(Right, 0.25, 0.75));
    EXPECT_LT(QLineF(boxOf(shown(Right).at(0)).topLeft(), onPage(Right, 0.25, 0.75)).length(), 1);
    tap(onPage(Right, 0.25, 0.75));
    // The first tap has ended the placing, so this one must not raise a second event.
    tap(onPage(Right, 0.6, 0.6));
    ASSERT_EQ(heard(), "addAnnotationComplete");
    const auto placed = lastPayload<PlacementPayload>();
    // `page` holds the side of the spread and `pageNumber` the page of the book: the right side of
    // spread 0 is page 1.
    EXPECT_EQ(std::tuple(placed.type, placed.page, placed.pageNumber), std::tuple(Annotation::TYPE_LINK, Right, 1));
    EXPECT_NEAR(placed.y, 0.75, 0.002);

    // The page turns before the form is answered.
    goTo(4);
    const auto item = std::make_shared<AnnotationItem>(AnnotationItem{.x = placed.x, .y = placed.y});
    // The item belongs to page 1, although the right side now shows another page. It has to be
    // stored there and must not appear here.
    renderer->completeAnnotationPlacement(placed.page, item);
    EXPECT_TRUE(shown(Right).isEmpty());
    // A mark of unknown type 9 is stored beside it and gets no image, so exactly one is shown.
    Global::addUserAnnotationToPage(1, std::make_shared<AnnotationItem>(AnnotationItem{.type = 9}));
    goTo(1);
    ASSERT_EQ(shown(Right).size(), 1);
    EXPECT_EQ(shown(Right).first()->item, item);
}

TEST_F(Marks, ANoteFromASelectionLandsOnThePageWhereThatBegan) {
    renderer->startSelectionDrawing();
    drag(onPage(Left, 0.01, 0.01), onPage(Right, 0.3, 0.6));
    advance(A_WHILE);
    choose(TaveloTheme::SELECT_TEXT_NOTE_BUTTON);
    ASSERT_EQ(heard(), "addAnnotationComplete");
    const auto placed = lastPayload<PlacementPayload>();
    // The text runs across both pages, but the note belongs to page 2, where the drag began.
    EXPECT_EQ(placed.text, "Lakes Uji dhe dielli dhe era. Website ");
    EXPECT_EQ(placed.pageNumber, 2);
    EXPECT_LT(placed.x, 1);
    // One image is the book's own mark, the other stands for the note until the form is answered.
    // Calling off the placement removes only the latter.
    EXPECT_EQ(shown(Left).size(), 2);

    renderer->stopPlaceAnnotation();
    EXPECT_EQ(shown(Left).size(), 1);
}

} // namespace
} // namespace tavelo::test
