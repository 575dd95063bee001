// The start, and a large download.

#include "Reader.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/LoginPopup.h"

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

    /// The service runs in a process of its own here, so that neither its work nor its memory counts.
    void Download2000FilesOf500MB(benchmark::State& state) {
        constexpr int FILES = 2000;
        const QByteArray bytes(500 * 1024 * 1024 / FILES, 'x');
        for (int i = 0; i < FILES; ++i)
            writeFile(publisher.library.packageFolder("1", "1.0.0") + QString("/files/%1.bin").arg(i), bytes);
        publisher.publish("1");

        QProcess service;
        service.start(SERVICE, {path("publisher/library"), publisher.stateFolder});
        service.waitForReadyRead();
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
                while (find<BookDownloadUpdateProgressPopup>()) {
                    longestPause = std::max(longestPause, timeOf(nextFrame));
                    peak = std::max(peak, residentMegabytes());
                }
            }));
        }
        if (!tile("1")->downloaded())
            state.SkipWithError("the download has failed");
        state.counters["longest_pause_ms"] = longestPause * 1000;
        state.counters["growth_MB"] = peak - before;
        service.terminate();
        service.waitForFinished();
    }
};

READER_BENCHMARK(Shelf, StartToSignInForm, 10);
READER_BENCHMARK(Shelf, Download2000FilesOf500MB, 1);

} // namespace
} // namespace tavelo::bench
