// The start, a long list of books, large downloads, a large upload, and a reply far too long to be held in memory.

#include "FormSink.h"
#include "Reader.h"
#include "events/TaveloEvent.h"
#include "net/TaveloConnection.h"
#include "platform/kit/ImageLoader.h"
#include "popups/bookshelf/BookshelfLoadingPopup.h"
#include "popups/bookshelf/BookshelfScrollContainer.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/BookInformationPopup.h"
#include "popups/connection/LoginPopup.h"
#include "support/PeakResident.h"
#include "support/TraceRecorder.h"
#include "theme/TaveloTheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>

namespace tavelo::bench {
namespace {

struct Shelf : Reader {
    /// Without the time that the system takes to load the program's libraries.
    void StartToSignInForm(benchmark::State& state) {
        measure(state, 300, [this] {
            launch();
            waitFor([] { return find<LoginPopup>(); });
            settle();
        });
    }

    void ShelfOf2000Books(benchmark::State& state) { shelfOf(state, 2000); }
    /// As many as a list may hold.
    void ShelfOf5000Books(benchmark::State& state) { shelfOf(state, int(settings().maxListedBooks)); }

    /// Each cover is a picture of 5600 x 5600 pixels that comes in about 100 kB, well inside every limit of a picture.
    void ShelfOf12LargeCovers(benchmark::State& state) {
        constexpr int BOOKS = 12;
        proxy.answer("index", bookList(BOOKS));
        proxy.answer("covers", largeCoverPicture());
        restart();
        resizeWindow({1920, 1080});

        const test::PeakResidentGrowth growth;
        ASSERT_TRUE(growth.isMeasured()) << "the peak of resident memory cannot be reset";
        for ([[maybe_unused]] auto iteration : state) {
            if (!find<LoginPopup>())
                logOut();
            state.SetIterationTime(timeOf([&] {
                signIn();
                waitFor([] { return coversInView() == BOOKS; });
            }));
            ASSERT_EQ(tilesInView(), BOOKS) << "not every tile is in view";
            for (const BookThumbnail* tile : inView()) {
                // Its dark half above its light half, in grey since the book is not downloaded.
                const QRectF cover = boxOf(tile->findChild<ImageLoader*>());
                const QColor above = colourAt(cover.center() - QPointF(0, cover.height() / 4));
                const QColor below = colourAt(cover.center() + QPointF(0, cover.height() / 4));
                ASSERT_EQ(above.saturation() + below.saturation(), 0) << "a cover is not shown in grey";
                ASSERT_LT(above.value() + DARKER, below.value()) << "a cover is not shown";
            }
        }
        state.counters["growth_MB"] = growth.megabytes();
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

    /// The service runs in a process of its own here, so that neither its work nor its memory counts.
    void Download2000FilesOf500MB(benchmark::State& state) {
        constexpr int FILES = 2000;
        const QByteArray bytes(500 * 1024 * 1024 / FILES, 'x');
        for (int i = 0; i < FILES; ++i)
            writeFile(publisher.library.packageFolder("1", "1.0.0") + QString("/files/%1.bin").arg(i), bytes);
        download(state);
    }

    /// A file goes to the disk as it arrives, and never sits in memory whole.
    void DownloadOf1GBFile(benchmark::State& state) {
        writeLargeFile(publisher.library.packageFolder("1", "1.0.0") + "/files/large.bin", 1024);
        download(state);
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

    /// The form is put together on the disk and sent from there. It goes to a listener that only counts and checks the
    /// file's bytes, because the service holds an upload in memory whole.
    void UploadOf300MBDocument(benchmark::State& state) {
        constexpr qint64 MEGABYTES = 300;
        restart();
        const QByteArray checksum = writeLargeFile(path("document.pdf"), MEGABYTES);
        FormSink sink("file_1_binary");
        ASSERT_TRUE(sink.listen()) << "the listener cannot listen";
        // It makes no connection check, whose limit therefore does not matter.
        TaveloConnection connection(QString("http://127.0.0.1:%1").arg(sink.port()), std::chrono::seconds(10),
                                    settings().maxListedBooks);
        // The connection does not pass on the end of an upload, so the listener tells it.
        bool hasFailed = false;
        connection.addEventListener(TaveloEvent::NET_IO_ERROR, &connection, [&] { hasFailed = true; });

        const double before = residentMegabytes();
        double peak = before;
        for ([[maybe_unused]] auto iteration : state) {
            sink.clear();
            state.SetIterationTime(timeOf([&] {
                connection.uploadExplanationsForBook({"1", "Large", "", "me"}, {path("document.pdf")});
                for (QDeadlineTimer limit(TRANSFER_LIMIT); !sink.hasArrived() && !hasFailed && !limit.hasExpired();) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    peak = std::max(peak, residentMegabytes());
                }
            }));
            ASSERT_FALSE(hasFailed) << "the upload has failed";
            ASSERT_TRUE(sink.hasArrived()) << "the upload has not arrived within its time";
            ASSERT_EQ(sink.fileBytes(), MEGABYTES << 20) << "the document has not arrived whole";
            ASSERT_EQ(sink.fileChecksum().toHex(), checksum.toHex()) << "the document has arrived changed";
        }
        state.counters["growth_MB"] = peak - before;
        state.counters["budget_MB"] = MEMORY_BUDGET_MB;
    }

    /// A reply that is read into memory, here the list of books, is refused at its head when it says it is too long,
    /// and while it comes when it does not.
    void BookListOf500MBWithItsLength(benchmark::State& state) {
        refuseLongBookList(state, test::Proxy::Length::Declared);
    }
    void BookListOf500MBWithoutALength(benchmark::State& state) {
        refuseLongBookList(state, test::Proxy::Length::Unsaid);
    }

private:
    void shelfOf(benchmark::State& state, int books) {
        constexpr int TURNS = 40;
        proxy.answer("index", bookList(books));
        proxy.answer("covers", coverPicture());
        restart();
        resizeWindow({1920, 1080});

        // The peak, since the list's arrival and the making of its tiles take memory that is given back soon after.
        const test::PeakResidentGrowth growth;
        ASSERT_TRUE(growth.isMeasured()) << "the peak of resident memory cannot be reset";
        double toCoversInView = 0;
        double worst = 0;
        for ([[maybe_unused]] auto iteration : state) {
            if (!find<LoginPopup>())
                logOut();
            const qsizetype listsSent = proxy.requests("index").size();
            submit("pupil", test::Publisher::passwordOf("pupil"));
            // The proxy answers the list in the turn in which the request arrives.
            waitFor([&] { return proxy.requests("index").size() > listsSent; });
            const auto sent = std::chrono::steady_clock::now();
            const double toTap = timeOf([&] {
                waitFor([] { return tile("1") && !find<BookshelfLoadingPopup>(); });
                tapCover("1");
            });
            state.SetIterationTime(toTap);
            worst = std::max(worst, toTap);
            ASSERT_TRUE(find<BookInformationPopup>()) << "the shelf took no tap";
            waitFor([] { return coversInView() == tilesInView(); });
            toCoversInView = std::max(toCoversInView, secondsSince(sent));
            pressButton(TaveloTheme::BOOKSHELF_BUTTON_CLOSE);
        }

        double longestFrame = 0;
        for (int turn = 0; turn < TURNS; ++turn) {
            SCOPED_TRACE(QString("turn %1").arg(turn + 1).toStdString());
            auto* rightArrow = qobject_cast<Button*>(stage().objectAt(RIGHT_ARROW));
            ASSERT_TRUE(rightArrow) << "there is no arrow to the next page";
            press(centerOf(rightArrow));
            // The turn begins with the release, and so does its first frame.
            longestFrame = std::max(longestFrame, timeOf([&] { release(centerOf(rightArrow)); }));
            ASSERT_TRUE(shelf().isScrolling()) << "the shelf does not turn";
            do {
                longestFrame = std::max(longestFrame, timeOf(nextFrame));
            } while (shelf().isScrolling());
            // The user looks at the page, while the covers of the next come.
            waitFor([] { return coversInView() == tilesInView(); });
        }
        ASSERT_EQ(shelf().pageIndex(), TURNS) << "the shelf did not turn its pages";
        state.counters["budget_ms"] = 1000;
        state.counters["worst_ms"] = worst * 1000;
        state.counters["to_covers_in_view_ms"] = toCoversInView * 1000;
        state.counters["growth_MB"] = growth.megabytes();
        state.counters["growth_budget_MB"] = 200;
        state.counters["longest_frame_ms"] = longestFrame * 1000;
        state.counters["frame_budget_ms"] = FRAME_BUDGET_MS;
    }

    static constexpr double MEMORY_BUDGET_MB = 64;
    /// The dark half of a cover is at least this much darker on the screen.
    static constexpr int DARKER = 50;
    static constexpr std::chrono::minutes TRANSFER_LIMIT{2};
    /// At 1920 x 1080.
    static constexpr QPointF RIGHT_ARROW{1870, 494};

    QByteArray bookList(int count) const {
        QJsonArray books;
        for (int id = 1; id <= count; ++id) {
            const QString cover = proxy.url() + QString("/pictures/covers/%1").arg(id);
            books.append(QJsonObject{{"id", id},
                                     {"title", QString("Book %1 of the long list").arg(id)},
                                     {"description", "A book among many"},
                                     {"last_version", "1.0.0"},
                                     {"small_photo_url", cover},
                                     {"medium_photo_url", cover},
                                     {"editors", "Test Author"},
                                     {"pages", "152"},
                                     {"total_size", "48MB"}});
        }
        return QJsonDocument(books).toJson(QJsonDocument::Compact);
    }

    /// Of 5600 x 5600 pixels, dark above and light below, in about 100 kB.
    static QByteArray largeCoverPicture() {
        QImage picture(5600, 5600, QImage::Format_RGB32);
        picture.fill(QColor(230, 150, 40));
        QPainter painter(&picture);
        painter.fillRect(0, 0, 5600, 2800, QColor(20, 40, 90));
        painter.setPen(Qt::white);
        for (int line = 0; line < 40; ++line)
            painter.drawLine(0, line * 140, 5600, line * 140);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    /// The size of the tile's cover, with enough detail to weigh what a real one weighs.
    static QByteArray coverPicture() {
        QImage picture(298, 400, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 298, 400);
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(230, 150, 40));
        painter.fillRect(picture.rect(), gradient);
        painter.setPen(Qt::white);
        for (int line = 0; line < 20; ++line)
            painter.drawText(10, 20 + line * 19, "Mathematics for the seventh class");
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 85);
        return bytes;
    }

    static BookshelfScrollContainer& shelf() { return *find<BookshelfScrollContainer>(); }

    /// The tiles that lie wholly in the shelf's view.
    static QList<BookThumbnail*> inView() {
        QList<BookThumbnail*> tiles = findAll<BookThumbnail>();
        const QRectF view = boxOf(&shelf());
        tiles.removeIf([&](const BookThumbnail* tile) { return !view.contains(boxOf(tile)); });
        return tiles;
    }
    static qsizetype tilesInView() { return inView().size(); }
    static qsizetype coversInView() { return std::ranges::count_if(inView(), &BookThumbnail::hasCover); }

    static double secondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static constexpr double REPLY_MEMORY_BUDGET_MB = 16;

    /// The service stands in this process, but holds no more than a piece of the reply at a time.
    void refuseLongBookList(benchmark::State& state, test::Proxy::Length length) {
        constexpr qint64 BYTES = qint64(500) << 20;
        restart();
        test::Proxy service(0);
        service.answer("authenticate", R"({"token": "t"})");
        service.flood("index", BYTES, length);
        TaveloConnection connection(service.url(), std::chrono::seconds(10), settings().maxListedBooks);
        QList<EventType> heard;
        for (const EventType type :
             {TaveloEvent::NET_AUTHENTICATED, TaveloEvent::NET_INVALID_LOGIN, TaveloEvent::NET_GET_AVAILABLE_BOOKS,
              TaveloEvent::NET_IO_ERROR, TaveloEvent::NET_SECURITY_ERROR})
            connection.addEventListener(type, &connection,
                                        [&heard](const TaveloEvent& event) { heard.append(event.type()); });
        const auto waitForAnOutcome = [&heard] {
            for (QDeadlineTimer limit(std::chrono::minutes(2)); heard.isEmpty() && !limit.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        };
        connection.login({"pupil", "pupil123"});
        waitForAnOutcome();
        ASSERT_EQ(heard, QList{EventType(TaveloEvent::NET_AUTHENTICATED)}) << "the sign-in has failed";

        const test::PeakResidentGrowth growth;
        ASSERT_TRUE(growth.isMeasured()) << "the peak of resident memory cannot be reset";
        // Any failure would raise the same event, a list that was read whole and then refused among them.
        const DebugTrace debug;
        const test::TraceRecorder refusals(QString("A reply is longer than %1 bytes").arg(HttpRequest::MAX_BODY_BYTES));
        for ([[maybe_unused]] auto iteration : state) {
            heard.clear();
            const qint64 sentBefore = service.bodyBytesSent();
            state.SetIterationTime(timeOf([&] {
                connection.requestAvailableBooks();
                waitForAnOutcome();
            }));
            ASSERT_EQ(heard, QList{EventType(TaveloEvent::NET_IO_ERROR)}) << "the list was not refused";
            ASSERT_EQ(test::TraceRecorder::take().size(), 1) << "the list was refused, but not for its length";
            const qint64 sent = service.bodyBytesSent() - sentBefore;
            if (length == test::Proxy::Length::Declared) {
                ASSERT_LT(sent, HttpRequest::MAX_BODY_BYTES) << "the list was refused only after its head";
            } else {
                ASSERT_GT(sent, HttpRequest::MAX_BODY_BYTES) << "the list was refused before it was too long";
                // What the system's buffers take meanwhile is some megabytes at most.
                ASSERT_LT(sent, BYTES / 8) << "the list was refused long after its limit";
            }
        }
        state.counters["growth_MB"] = growth.megabytes();
        state.counters["budget_MB"] = REPLY_MEMORY_BUDGET_MB;
        state.counters["sent_MB"] = double(service.bodyBytesSent()) / (1 << 20);
    }

    /// Without ever holding it whole, and gives its checksum. Each megabyte begins with its number, so that one that
    /// arrives out of its place changes the checksum.
    static QByteArray writeLargeFile(const QString& file, qint64 megabytes) {
        QDir().mkpath(QFileInfo(file).path());
        QFile large(file);
        EXPECT_TRUE(large.open(QIODevice::WriteOnly)) << qPrintable(file) << ": " << qPrintable(large.errorString());
        QCryptographicHash checksum(FormSink::CHECKSUM);
        QByteArray piece(1 << 20, 'x');
        for (qint64 i = 0; i < megabytes; ++i) {
            piece.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
            EXPECT_EQ(large.write(piece), piece.size()) << qPrintable(file) << ": " << qPrintable(large.errorString());
            checksum.addData(piece);
        }
        return checksum.result();
    }

    /// Of book "1" as it is published, with its longest pause and the growth of memory on the way.
    void download(benchmark::State& state) {
        publisher.publish("1");
        QProcess service;
        service.start(SERVICE, {path("publisher/library"), publisher.stateFolder});
        ASSERT_TRUE(service.waitForReadyRead()) << "the service did not start: " << service.errorString().toStdString();
        host = service.readLine().trimmed().split(' ').last();
        restart();
        resizeWindow({1920, 1080});
        signIn();

        const double before = residentMegabytes();
        double peak = before;
        double longestPause = 0;
        for ([[maybe_unused]] auto iteration : state) {
            state.SetIterationTime(timeOf([&] {
                tapTileButton("1");
                ASSERT_TRUE(find<BookDownloadUpdateProgressPopup>()) << "the download did not begin";
                for (const QDeadlineTimer limit(TRANSFER_LIMIT); find<BookDownloadUpdateProgressPopup>();) {
                    ASSERT_FALSE(limit.hasExpired()) << "the download has not ended within its time";
                    longestPause = std::max(longestPause, timeOf(nextFrame));
                    peak = std::max(peak, residentMegabytes());
                }
            }));
            ASSERT_TRUE(tile("1")) << "the book's tile is gone";
            ASSERT_TRUE(tile("1")->downloaded()) << "the download has failed";
        }
        state.counters["longest_pause_ms"] = longestPause * 1000;
        state.counters["growth_MB"] = peak - before;
        service.terminate();
        service.waitForFinished();
    }
};

READER_BENCHMARK(Shelf, StartToSignInForm, 10);
READER_BENCHMARK(Shelf, ShelfOf2000Books, 3);
READER_BENCHMARK(Shelf, ShelfOf5000Books, 1);
READER_BENCHMARK(Shelf, ShelfOf12LargeCovers, 3);
READER_BENCHMARK(Shelf, Download2000FilesOf500MB, 1);
READER_BENCHMARK(Shelf, DownloadOf1GBFile, 1);
READER_BENCHMARK(Shelf, UploadOf300MBDocument, 1);
READER_BENCHMARK(Shelf, BookListOf500MBWithItsLength, 1);
READER_BENCHMARK(Shelf, BookListOf500MBWithoutALength, 1);

} // namespace
} // namespace tavelo::bench
