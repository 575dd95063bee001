// Reading a book of 152 pages of 1510 x 2048.

#include "Reader.h"
#include "utils/Global.h"
#include "view/LoadingView.h"
#include "view/book/PageHolder.h"
#include "view/book/PageScroller.h"
#include "view/panels/library/LibraryPanel.h"

#include <QDeadlineTimer>
#include <QImageReader>
#include <QRandomGenerator>

namespace tavelo::bench {
namespace {

using Style = TaveloTheme;

// Each benchmark here starts the application anew through startAtShelf or startReading, times one
// kind of input, and asserts that the input had its effect. With measure, the check of one step
// often sits in the untimed part before the next, so the last step needs a check of its own after
// the loop.
struct Reading : Reader {
    /// Gives both pages that many strokes of 100 points each.
    void scribble(int strokes) {
        // The fixed seed gives the same strokes in every run, which keeps the figures comparable.
        QRandomGenerator random(1);
        for (const int page : {2, 3}) {
            const auto drawing = std::make_shared<DrawingItem>(DrawingItem{page});
            for (int stroke = 0; stroke < strokes; ++stroke) {
                DrawingLine& line = drawing->lines.emplace_back(DrawingLine{.color = 0x39C6FF, .thickness = 8});
                QPointF point(random.bounded(Global::PAGE_WIDTH), random.bounded(Global::PAGE_HEIGHT));
                // A step goes between 2 to the left and 4 to the right, and at most 4 up or down,
                // so a stroke waves its way some 100 units to the right and may leave the page.
                for (int i = 0; i < 100; ++i)
                    line.coordinates.append(point += QPointF(3 * std::cos(i / 5.0) + 1, 4 * std::sin(i / 4.0)));
            }
            Global::drawings->addItem(drawing);
        }
        // The strokes went straight into the model, not through the pen, so the pages are left and
        // shown again with them.
        goTo(4);
        goTo(2);
    }

    void MemoryOver500TurnsAnd20Books(benchmark::State& state) {
        startReading();
        state.counters["budget_MB"] = 140;
        state.counters["at_first_MB"] = residentMegabytes();
        int round = 0;
        for ([[maybe_unused]] auto iteration : state) {
            // startReading has opened book 1, so the first round takes book 2, and each round
            // opens a book other than the one before.
            const QString book = round % 2 ? "1" : "2";
            SCOPED_TRACE("round " + std::to_string(round + 1) + ", in book " + book.toStdString());
            state.SetIterationTime(timeOf([&] {
                goToShelf();
                {
                    SCOPED_TRACE("opening it");
                    openBook(book);
                }
                // 25 turns in each of 20 rounds make the 500 turns.
                for (int turn = 1; turn <= 25; ++turn) {
                    SCOPED_TRACE("turn " + std::to_string(turn));
                    const int before = Global::currentPage;
                    next();
                    ASSERT_GT(Global::currentPage, before) << "the pages did not turn";
                }
            }));
            // After the second round both books have been open once, so growth from there to the
            // last round is not the first loading of a book. Of 20 rounds this leaves
            // after_2_books_MB and after_20_books_MB, and of a single one after_1_books_MB.
            if (++round == 2 || round == state.max_iterations)
                state.counters[QString("after_%1_books_MB").arg(round).toStdString()] = residentMegabytes();
        }
    }

    void TileToCovers(benchmark::State& state) {
        startAtShelf();
        bool tapped = false;
        measure(
            state, 200,
            [&] {
                tapCover("1");
                waitFor([] { return !find<LoadingView>(); });
                waitForPages();
                tapped = true;
            },
            [&] {
                // Before the first tap the shelf is already showing, so there is nothing to check
                // or to leave.
                if (std::exchange(tapped, false)) {
                    // A tap that opened nothing would have timed a wait for nothing.
                    ASSERT_FALSE(tile("1")) << "the tap on the tile did not open the book";
                    goToShelf();
                }
            });
        // The untimed part checks the tap before it, which leaves the last one to be checked here.
        ASSERT_FALSE(tile("1")) << "the tap on the tile did not open the book";
    }

    void Turn(benchmark::State& state) {
        startReading();
        // The button is looked up once, outside the timing.
        const QPointF button = centerOf(findButton(Style::NEXT_PAGE_BUTTON));
        const QSize onScreen = holder(Side::Left).pageRect().size().toSize();
        // The bare decoding is spared fresh memory too.
        QImage page(inStorage("books/2/files/page/1.jpg"));
        ASSERT_FALSE(page.isNull()) << "the first page of book 2 does not decode";
        double bare = 0;
        int turnedTo = Global::currentPage;
        // The budget is known only after the loop, so the 0 is replaced below.
        measure(
            state, 0,
            [&] {
                // The press belongs to the untimed part, so the time runs from the release until
                // the pages are there.
                release(button);
                waitForPages();
            },
            [&] {
                // A tap that turned nothing would have timed a wait for nothing.
                ASSERT_EQ(Global::currentPage, turnedTo) << "the pages did not turn";
                // Book 1 is being turned while the files come from book 2, so this decoding does
                // not bring the next pages into the file cache. The last of 60 rounds starts on
                // page 120 and reads page 124, still within the 152.
                const QString file = inStorage(QString("books/2/files/page/%1.jpg").arg(Global::currentPage + 4));
                bare += timeOf([&] {
                    QImageReader reader(file);
                    // read reuses the memory of `page` when size and format fit, so it must stay
                    // the same image throughout.
                    ASSERT_TRUE(reader.read(&page)) << qPrintable(file) << ": " << qPrintable(reader.errorString());
                    benchmark::DoNotOptimize(page.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                });
                press(button);
                turnedTo += 2;
            });
        ASSERT_EQ(Global::currentPage, turnedTo) << "the pages did not turn";
        // A turn brings two pages, so the budget is twice the mean of the bare decoding and
        // scaling: 0.6 s over 60 rounds is 10 ms a page and gives 20.
        state.counters["budget_ms"] = 2 * 1000 * bare / double(state.iterations());
    }

    void PenMoveAmong1000Strokes(benchmark::State& state) {
        startReading();
        scribble(1000);
        choosePen(Style::PEN_FREE_BUTTON2);
        const QPointF centre = onPage(Side::Left, 0.5, 0.5);
        press(centre);
        int i = 0;
        QPointF at = centre;
        measure(state, 4, [&] {
            // Counting up first keeps the first move off the centre, where the pen already is: at
            // 1 it goes about 15 to the right and 11 down.
            ++i;
            // The two sines have different periods, so the path keeps winding, at most 300 from
            // the centre in either direction.
            moveTo(at = centre + 300 * QPointF(std::sin(i / 20.0), std::sin(i / 27.0)));
        });
        release(at);
        // Moves that drew nothing would have timed the pen's hovering.
        const DrawingItemPtr drawing = Global::getDrawingItem(Global::currentPage);
        ASSERT_TRUE(drawing) << "page " << Global::currentPage << " has no drawing";
        // scribble gave this page 1000 strokes, and the whole pen movement must add exactly one.
        ASSERT_EQ(drawing->lines.size(), 1001U) << "the stroke is not in the model";
        // Besides the press and the release. A move to the pixel of the one before sends nothing, so a few are missing.
        const qsizetype moves = drawing->lines.back().coordinates.size() - 2;
        // In whole numbers, at least nine tenths of the moves must have been stored: 9,000 of
        // 10,000, or the only one of a single iteration.
        ASSERT_GE(10 * moves, 9 * i) << "the stroke holds " << moves << " of " << i << " moves";
    }

    void ZoomFrame(benchmark::State& state) {
        startReading();
        scribble(50);
        search("e");
        pressButton(Style::CURSOR_BUTTON);
        const PageHolder& page = holder(Side::Left);
        std::optional<QSizeF> before;
        // A double tap that zoomed nothing would have timed frames that draw nothing.
        const auto checkZoomed = [&] {
            if (before) {
                ASSERT_NE(page.pageRect().size(), *before) << "the zoom did not change the page's scale";
            }
        };
        // One zoom spans many timed frames. While it runs, the untimed part returns at once; when
        // it has ended, that part checks it, lets the page settle, notes its size and starts the
        // next.
        measure(state, FRAME_BUDGET_MS, nextFrame, [&] {
            if (page.animating())
                return;
            checkZoomed();
            rest();
            // Taken after the rest and before the taps, so that it is the settled size the next
            // zoom has to change.
            before = page.pageRect().size();
            tap({700, 500});
            tap({700, 500});
            ASSERT_TRUE(page.animating()) << "the double tap did not start a zoom";
        });
        // The iterations may end in the middle of a zoom, so it gets time to go on before it is
        // checked.
        advance(A_WHILE);
        checkZoomed();
    }

    void PageScrollFrame(benchmark::State& state) {
        startReading();
        scribble(50);
        search("e");
        pressButton(Style::CURSOR_BUTTON);
        // The double tap changes the scale of the page, so that there is something to scroll.
        doubleTap({700, 500});
        rest();
        // 800 pixels over 100 frames are 8 a frame, and the pointer ends at a height of 100, still
        // in the window.
        dragFrames(state, *find<PageScroller>(), {700, 900}, 800);
    }

    void SlideFrame(benchmark::State& state) {
        startReading();
        const LibraryPanel* panel = root().findChild<LibraryPanel*>();
        ASSERT_TRUE(panel) << "there is no library panel";
        int frame = 0;
        QRectF atTap;
        // A tap that slid nothing would have timed frames that draw nothing.
        const auto checkSlid = [&] { ASSERT_NE(boxOf(panel), atTap) << "the library panel did not slide"; };
        measure(state, FRAME_BUDGET_MS, nextFrame, [&] {
            // The button is tapped at frames 0, 31, 62 and 93. `frame` is already 1 at the first
            // tap, when no slide has gone before that could be checked.
            if (frame++ % 31 == 0) {
                if (frame > 1) {
                    checkSlid();
                }
                atTap = boxOf(panel);
                tap(findButton(Style::LIBRARY_BUTTON));
            }
        });
        checkSlid();
    }

    void HitListScrollFrame(benchmark::State& state) {
        startReading();
        search("e");
        ASSERT_FALSE(Global::search->isEmpty()) << "the search found nothing to scroll";
        state.counters["hits"] = Global::search->size();
        const QPointF from{180, 990};
        // The list is found by its place under the start of the drag, so `from` has to lie within
        // it.
        const Scroller* list = find<Scroller>([&](const Scroller& each) { return boxOf(&each).contains(from); });
        ASSERT_TRUE(list) << "there is no list under the drag";
        // This makes 40 pixels a frame over 200 frames. From a height of 990 the pointer is above
        // the window after 25 of them, and the drag goes on from there.
        dragFrames(state, *list, from, 8000);
    }

    /// Long enough for pictures that have changed their size to be painted sharp again.
    static void rest() {
        const QDeadlineTimer pause(200);
        waitFor([&] { return pause.hasExpired(); });
        advance(A_WHILE);
    }

    /// Drags `view` up by `distance`, a step each frame.
    void dragFrames(benchmark::State& state, const Scroller& view, QPointF from, qreal distance) const {
        // Read before the press, so that the whole way of the drag counts in the check below.
        const qreal start = view.scrollPosition().y();
        press(from);
        measure(state, FRAME_BUDGET_MS, [&] {
            // `from` is this function's own copy and carries the pointer from frame to frame. The
            // step depends on the number of iterations, so a single one covers the whole distance
            // at once.
            from.ry() -= distance / double(state.max_iterations);
            moveTo(from);
        });
        // A drag that moved nothing would have timed frames that draw nothing. The first pixels of a drag only tell it
        // from a tap.
        ASSERT_GT(view.scrollPosition().y() - start, distance / 2)
            << view.metaObject()->className() << " did not follow the drag";
    }
};

// The memory comes first, before other benchmarks have left theirs behind.
READER_BENCHMARK(Reading, MemoryOver500TurnsAnd20Books, 20);
READER_BENCHMARK(Reading, TileToCovers, 10);
READER_BENCHMARK(Reading, Turn, 60);
READER_BENCHMARK(Reading, PenMoveAmong1000Strokes, 10'000);
READER_BENCHMARK(Reading, ZoomFrame, 180);
READER_BENCHMARK(Reading, PageScrollFrame, 100);
// Four slides of 31 frames each, so the last is as long as the others when it is checked.
READER_BENCHMARK(Reading, SlideFrame, 124);
READER_BENCHMARK(Reading, HitListScrollFrame, 200);

} // namespace
} // namespace tavelo::bench
