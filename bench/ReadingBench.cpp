// Reading a book of 152 pages of 1510 x 2048.

#include "Reader.h"
#include "utils/Global.h"
#include "view/LoadingView.h"
#include "view/book/PageHolder.h"

#include <QDeadlineTimer>
#include <QImageReader>
#include <QRandomGenerator>

namespace tavelo::bench {
namespace {

using Style = TaveloTheme;

struct Reading : Reader {
    /// Gives both pages that many strokes of 100 points each.
    void scribble(int strokes) {
        QRandomGenerator random(1);
        for (const int page : {2, 3}) {
            const auto drawing = std::make_shared<DrawingItem>(DrawingItem{page});
            for (int stroke = 0; stroke < strokes; ++stroke) {
                DrawingLine& line = drawing->lines.emplace_back(DrawingLine{.color = 0x39C6FF, .thickness = 8});
                QPointF point(random.bounded(Global::PAGE_WIDTH), random.bounded(Global::PAGE_HEIGHT));
                for (int i = 0; i < 100; ++i)
                    line.coordinates.append(point += QPointF(3 * std::cos(i / 5.0) + 1, 4 * std::sin(i / 4.0)));
            }
            Global::drawings->addItem(drawing);
        }
        goTo(4);
        goTo(2);
    }

    void MemoryOver500TurnsAnd20Books(benchmark::State& state) {
        startReading();
        state.counters["budget_MB"] = 140;
        state.counters["at_first_MB"] = residentMegabytes();
        int round = 0;
        for ([[maybe_unused]] auto iteration : state) {
            const QString book = round % 2 ? "1" : "2";
            SCOPED_TRACE("round " + std::to_string(round + 1) + ", in book " + book.toStdString());
            state.SetIterationTime(timeOf([&] {
                goToShelf();
                {
                    SCOPED_TRACE("opening it");
                    openBook(book);
                }
                for (int turn = 1; turn <= 25; ++turn) {
                    SCOPED_TRACE("turn " + std::to_string(turn));
                    const int before = Global::currentPage;
                    next();
                    ASSERT_GT(Global::currentPage, before) << "the pages did not turn";
                }
            }));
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
                if (std::exchange(tapped, false)) {
                    // A tap that opened nothing would have timed a wait for nothing.
                    ASSERT_FALSE(tile("1")) << "the tap on the tile did not open the book";
                    goToShelf();
                }
            });
        ASSERT_FALSE(tile("1")) << "the tap on the tile did not open the book";
    }

    void Turn(benchmark::State& state) {
        startReading();
        const QPointF button = centerOf(findButton(Style::NEXT_PAGE_BUTTON));
        const QSize onScreen = holder(Side::Left).pageRect().size().toSize();
        // The bare decoding is spared fresh memory too.
        QImage page(inStorage("books/2/files/page/1.jpg"));
        ASSERT_FALSE(page.isNull()) << "the first page of book 2 does not decode";
        double bare = 0;
        int turnedTo = Global::currentPage;
        measure(
            state, 0,
            [&] {
                release(button);
                waitForPages();
            },
            [&] {
                // A tap that turned nothing would have timed a wait for nothing.
                ASSERT_EQ(Global::currentPage, turnedTo) << "the pages did not turn";
                const QString file = inStorage(QString("books/2/files/page/%1.jpg").arg(Global::currentPage + 4));
                bare += timeOf([&] {
                    QImageReader reader(file);
                    ASSERT_TRUE(reader.read(&page)) << qPrintable(file) << ": " << qPrintable(reader.errorString());
                    benchmark::DoNotOptimize(page.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                });
                press(button);
                turnedTo += 2;
            });
        ASSERT_EQ(Global::currentPage, turnedTo) << "the pages did not turn";
        state.counters["budget_ms"] = 2 * 1000 * bare / double(state.iterations());
    }

    void PenMoveAmong1000Strokes(benchmark::State& state) {
        startReading();
        scribble(1000);
        choosePen(Style::PEN_FREE_BUTTON2);
        const QPointF centre = onPage(Side::Left, 0.5, 0.5);
        press(centre);
        int i = 0;
        measure(state, 4, [&] {
            ++i;
            moveTo(centre + 300 * QPointF(std::sin(i / 20.0), std::sin(i / 27.0)));
        });
    }

    void ZoomFrame(benchmark::State& state) {
        startReading();
        scribble(50);
        search("e");
        pressButton(Style::CURSOR_BUTTON);
        measure(state, FRAME_BUDGET_MS, nextFrame, [this] {
            if (holder(Side::Left).animating())
                return;
            rest();
            tap({700, 500});
            tap({700, 500});
        });
    }

    void PageScrollFrame(benchmark::State& state) {
        startReading();
        scribble(50);
        search("e");
        pressButton(Style::CURSOR_BUTTON);
        doubleTap({700, 500});
        rest();
        dragFrames(state, {700, 900}, 800);
    }

    void SlideFrame(benchmark::State& state) {
        startReading();
        int frame = 0;
        measure(state, FRAME_BUDGET_MS, nextFrame, [&] {
            if (frame++ % 31 == 0)
                tap(findButton(Style::LIBRARY_BUTTON));
        });
    }

    void HitListScrollFrame(benchmark::State& state) {
        startReading();
        search("e");
        ASSERT_FALSE(Global::search->isEmpty()) << "the search found nothing to scroll";
        state.counters["hits"] = Global::search->size();
        dragFrames(state, {180, 990}, 8000);
    }

    /// Long enough for pictures that have changed their size to be painted sharp again.
    static void rest() {
        const QDeadlineTimer pause(200);
        waitFor([&] { return pause.hasExpired(); });
        advance(A_WHILE);
    }

    void dragFrames(benchmark::State& state, QPointF from, qreal distance) const {
        press(from);
        measure(state, FRAME_BUDGET_MS, [&] {
            from.ry() -= distance / double(state.max_iterations);
            moveTo(from);
        });
    }
};

// The memory comes first, before other benchmarks have left theirs behind.
READER_BENCHMARK(Reading, MemoryOver500TurnsAnd20Books, 20);
READER_BENCHMARK(Reading, TileToCovers, 10);
READER_BENCHMARK(Reading, Turn, 60);
READER_BENCHMARK(Reading, PenMoveAmong1000Strokes, 10'000);
READER_BENCHMARK(Reading, ZoomFrame, 180);
READER_BENCHMARK(Reading, PageScrollFrame, 100);
READER_BENCHMARK(Reading, SlideFrame, 124);
READER_BENCHMARK(Reading, HitListScrollFrame, 200);

} // namespace
} // namespace tavelo::bench
