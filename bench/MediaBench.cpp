// Sound and video of 10 MB, from the mark to the first sound or picture, and a maximized video's frame rate.

#include "Reader.h"
#include "filesystem/Encrypt.h"
#include "model/Annotation.h"
#include "platform/media/VideoSurface.h"
#include "popups/book/ActionManager.h"
#include "popups/book/AudioPlayer.h"
#include "popups/book/AudioPopup.h"
#include "popups/book/video/VideoNativeStageView.h"
#include "popups/book/video/VideoPopup.h"

#include <QElapsedTimer>

namespace tavelo::bench {
namespace {

using Style = TaveloTheme;

struct Media : Reader {
    Media() { MediaPlayer::setAudioOutputs("pulse"); }

    /// Two copies, so that no showing plays from what the last one kept in memory.
    void install(const QString& name) const {
        const QByteArray scrambled = Encrypt::encodeByteArray(readFile(BENCH_MEDIA_DIR "/" + name));
        for (const QString copy : {"a-", "b-"})
            writeFile(inStorage("books/1/files/media/" + copy + name), scrambled);
    }

    static AnnotationItemPtr mark(int type, const QString& field, const QString& reference) {
        return std::make_shared<AnnotationItem>(
            AnnotationItem{.type = type, .actions = {{"caption", "10 MB"}, {field, reference}}});
    }

    /// From the tap to the first sound or picture, for marks that name the files by turns. `afterwards` runs while
    /// the last showing is still open.
    void startsWithin500ms(benchmark::State& state, int type, const QString& field, const QString& file,
                           const std::function<bool()>& started, const std::function<void()>& afterwards = {}) {
        startReading();
        install(file);
        ActionManager actions;
        int round = 0;
        double first = 0;
        measure(
            state, 500,
            [&] {
                const QString copy = round++ % 2 ? "b-" : "a-";
                const double seconds = timeOf([&] {
                    actions.takeAction(mark(type, field, "./files/media/" + copy + file));
                    waitFor([&] {
                        nextFrame();
                        return started();
                    });
                });
                if (round == 1)
                    first = seconds;
            },
            [&] {
                if (round > 0)
                    pressButton(Style::POPUP_BUTTON_CLOSE);
            });
        state.counters["first_ms"] = first * 1000;
        if (afterwards)
            afterwards();
    }

    void SoundOf10MBStarts(benchmark::State& state) {
        const auto popup = [] { return find<AudioPopup>(); };
        startsWithin500ms(
            state, Annotation::TYPE_AUDIO, "audioURL", "long.mp3",
            [&] { return popup() && popup()->player().progress() > 0; },
            [&] {
                // Without a sound device the sound plays on to the null output, which starts sooner than a device.
                waitFor([&] {
                    nextFrame();
                    return popup() && !popup()->player().audioOutput().isEmpty();
                });
                const QString output = popup()->player().audioOutput();
                state.SetLabel(output == "null" ? "to the null output: no sound device could be opened"
                                                : ("to the sound output " + output).toStdString());
            });
    }

    void VideoOf10MBStarts(benchmark::State& state) {
        startsWithin500ms(state, Annotation::TYPE_VIDEO, "resourceContent", "long.flv", [] {
            const VideoPopup* popup = find<VideoPopup>();
            return popup && popup->player().surface()->hasPicture();
        });
    }

    /// The pictures drawn in a second, beside those that the film has.
    void MaximizedVideoFrameRate(benchmark::State& state) {
        constexpr int FILM_RATE = 25;
        startReading();
        install("long.flv");
        ActionManager actions;
        actions.takeAction(mark(Annotation::TYPE_VIDEO, "resourceContent", "./files/media/a-long.flv"));
        const VideoPopup* popup = nullptr;
        waitFor([&] {
            nextFrame();
            popup = find<VideoPopup>();
            return popup && popup->player().surface()->hasPicture();
        });
        const qreal smallWidth = boxOf(popup->player().surface()).width();
        pressButton(Style::POPUP_BUTTON_MAXIMIZE);
        ASSERT_GT(boxOf(popup->player().surface()).width(), smallWidth) << "the video was not maximized";
        // Past the start, where the first pictures wait for the sound.
        waitFor([&] {
            nextFrame();
            return popup->player().currentTime() > 1;
        });
        const VideoSurface& surface = *popup->player().surface();
        double worstRate = qInf();
        for ([[maybe_unused]] auto iteration : state) {
            const int before = surface.picturesDrawn();
            QElapsedTimer second;
            second.start();
            while (second.elapsed() < 1000)
                nextFrame();
            const double rate = (surface.picturesDrawn() - before) * 1000.0 / double(second.elapsed());
            worstRate = std::min(worstRate, rate);
            state.SetIterationTime(1);
        }
        state.counters["budget_fps"] = FILM_RATE;
        state.counters["worst_fps"] = worstRate;
        state.counters["picture_px"] = surface.pictureSize().width() * surface.pictureSize().height();
    }
};

READER_BENCHMARK(Media, SoundOf10MBStarts, 6);
READER_BENCHMARK(Media, VideoOf10MBStarts, 6);
READER_BENCHMARK(Media, MaximizedVideoFrameRate, 5);

} // namespace
} // namespace tavelo::bench
