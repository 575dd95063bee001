/*
 * Runs the audio and video popups on a themed test stage with real sample media, tapping their
 * controls and reading back what the stage then shows. The base fixture installs the media into a
 * small book and offers helpers that find controls by style name, parse the time label and turn
 * fractions of the control bar into points on the stage. Two derived fixtures each add a playMark
 * that sizes a popup, shows it and then hands it the data of a mark. Each popup object is reused
 * across showings within a test, so many checks are about what a second showing keeps and what it
 * resets. Two plain tests cover the level and time arithmetic without a stage.
 */
#include "events/Payloads.h"
#include "filesystem/Encrypt.h"
#include "platform/kit/Label.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/ProgressBar.h"
#include "platform/media/VideoSurface.h"
#include "popups/book/AudioPlayer.h"
#include "popups/book/AudioPopup.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/video/VideoNativeStageView.h"
#include "popups/book/video/VideoPopup.h"
#include "popups/book/video/VideoVolumeBar.h"
#include "support/ThemedStageTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace tavelo::test {
namespace {

using Style = TaveloTheme;
constexpr qreal scale = TaveloTheme::scale;

struct MediaPopups : ThemedStageTest {
    MediaPopups() {
        PopUpManager::setRoot(root);
        MediaPlayer::setAudioOutputs("null"); // see MediaPlayback
        // The section call drops the folder, so "audio/raindrop.mp3" is installed as
        // "raindrop.mp3" and all three files share the book's media folder.
        for (const QString file : {"audio/raindrop.mp3", "audio/letter.mp3", "video/bleta.flv"})
            installMedia(file, file.section('/', 1));
    }

    /// Puts a file of the sample textbook into the tiny book, scrambled as the tests scramble.
    void installMedia(const QString& sampleFile, const QString& name) const {
        // The sample library is scrambled with the configured key and the test book with the
        // default one, so the bytes are decoded with the first and encoded again with the second.
        // A failed open ends only this method: the constructor carries on, and the test then runs
        // without that file.
        QFile scrambled(SAMPLE_DIR "/books/101/1.0.0/files/" + sampleFile);
        ASSERT_TRUE(scrambled.open(QIODevice::ReadOnly));
        const QByteArray clear =
            Encrypt::decodeByteArray(scrambled.readAll(), BuildSettings::configured().encryptionKey);
        writeFile(inStorage("books/7/files/media/" + name), Encrypt::encodeByteArray(clear));
    }

    static void show(Control* popup) {
        PopUpManager::addPopUp(popup, Style::DEFAULT_POPUP_OVERLAY_FACTORY);
        advance(A_WHILE);
    }

    // Measures real time, since the sound and the film run by the clock. The predicate turns true
    // once the given time has passed, so a value read afterwards may be slightly later than asked
    // for.
    static void playFor(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        play([&] { return timer.elapsed() >= milliseconds; });
    }

    // The label holds the current and the total time on two lines, such as "00:16\n00:32"; the
    // helpers below split it at the line break.
    static QString times() { return static_cast<Button*>(control(Style::POPUP_TIMER_SKIN))->label(); }
    static QString totalTime() { return times().section('\n', 1); }
    // Turns "01:23" into 1 * 60 + 23 = 83. Text that is no number counts as 0.
    static int currentSeconds() {
        const QString current = times().section('\n', 0, 0);
        return current.section(':', 0, 0).toInt() * 60 + current.section(':', 1).toInt();
    }
    static bool shows(StyleName style) { return !controls(style).isEmpty(); }
    // A closed popup keeps its labels, so a label counts only while it is on the stage and
    // visible.
    static bool showsLabel(const QString& text) {
        return std::ranges::any_of(stage().findChildren<Label*>(), [&](const Label* label) {
            return label->stage() && label->isVisible() && label->text() == text;
        });
    }
    // Null means that no volume bar is on show, which tests use to check that it is hidden.
    static VideoVolumeBar* volumeBar() {
        for (VideoVolumeBar* bar : stage().findChildren<VideoVolumeBar*>())
            if (bar->stage() && bar->isVisible())
                return bar;
        return nullptr;
    }
    void tapProgressAt(qreal fraction) const { tap(pointOn(control(Style::POPUP_PROGRESS_SKIN), fraction, 0.5)); }

    /// A point of the control bar between the play or pause button and the volume button, in fractions of that
    /// space and of the bar's height.
    static QPointF onControlBar(qreal x, qreal y) {
        // Needs a popup on the stage, as the bar is looked up by being there. The left edge comes
        // from whichever of the play and stop buttons is showing, so the same fractions work both
        // while playing and while paused.
        const QList<MediaControlBar*> bars = stage().findChildren<MediaControlBar*>();
        const auto bar = std::ranges::find_if(bars, [](const MediaControlBar* each) { return each->stage(); });
        const QRectF box = boxOf(*bar);
        const qreal left =
            boxOf(control(shows(Style::POPUP_BUTTON_PLAY) ? Style::POPUP_BUTTON_PLAY : Style::POPUP_BUTTON_STOP))
                .right();
        const qreal right = boxOf(control(Style::POPUP_BUTTON_VOLUME)).left();
        return {left + x * (right - left), box.top() + y * box.height()};
    }
    /// The header's background, beside the title.
    static QColor headerColour() {
        const QRectF header = boxOf(control(Style::POPUP_LIGHT_BG));
        return colourAt({header.left() + 4, header.center().y()});
    }

    // Members are initialised before the constructor's body, so both popups exist before the root
    // of the PopUpManager and the audio output are set. They stay off the stage until show() adds
    // them.
    AudioPopup* audio = root->make<AudioPopup>();
    VideoPopup* video = root->make<VideoPopup>();
};

struct AudioPopups : MediaPopups {
    // The size is set before the popup is shown and the data after it. The sound then starts
    // without a tap on the play button.
    void playMark(const QString& reference, const QString& caption = "<b>Listen</b> to Pika") {
        audio->setInitialSize(830 * scale, 390 * scale);
        show(audio);
        audio->setData({{"caption", caption}, {"audioURL", reference}});
    }
};

TEST_F(AudioPopups, PlayTheMarksSoundAndJumpWhereTheBarIsTapped) {
    playMark("./files/media/raindrop.mp3");
    EXPECT_EQ(times(), "00:00\n00:00");
    play([] { return totalTime() == "00:32"; });
    EXPECT_TRUE(showsLabel("Listen to Pika"));
    EXPECT_TRUE(shows(Style::POPUP_BUTTON_STOP));
    EXPECT_FALSE(shows(Style::POPUP_BUTTON_PLAY));

    tapProgressAt(0.5);
    playFor(300);
    // Half of 32 seconds is 16; the tolerance covers what plays on during the wait.
    EXPECT_NEAR(currentSeconds(), 16, 1);
    EXPECT_NEAR(static_cast<ProgressBar*>(control(Style::POPUP_PROGRESS_SKIN))->value(), 0.5, 0.05);

    choose(Style::POPUP_BUTTON_STOP);
    EXPECT_TRUE(shows(Style::POPUP_BUTTON_PLAY));
    tapProgressAt(0.25);
    playFor(800);
    // A quarter of 32 is 8, and the match can be exact because a paused sound doesn't move on.
    EXPECT_EQ(currentSeconds(), 8) << "a jump while paused stays paused";
    EXPECT_FALSE(audio->player().isPlaying());

    // 0.99 * 32 is 31.68, which leaves about a third of a second to play before the end brings the
    // play button back.
    tapProgressAt(0.99);
    choose(Style::POPUP_BUTTON_PLAY);
    play([] { return shows(Style::POPUP_BUTTON_PLAY); });
    EXPECT_EQ(currentSeconds(), 32) << "the end of the sound";
    choose(Style::POPUP_BUTTON_PLAY);
    playFor(300);
    EXPECT_TRUE(shows(Style::POPUP_BUTTON_STOP));
    EXPECT_LT(currentSeconds(), 2) << "played again from the start";

    choose(Style::POPUP_BUTTON_CLOSE);
    EXPECT_FALSE(audio->stage());
    EXPECT_FALSE(audio->player().isPlaying());
}

TEST_F(AudioPopups, JumpWhereATapWellOffTheLineEndsWithTheLineDrawnAsThin) {
    playMark("./files/media/raindrop.mp3");
    play([] { return totalTime() == "00:32"; });
    choose(Style::POPUP_BUTTON_STOP);
    // Paused, so the seconds are exact: 0.5, 0.25 and 0.75 of 32 are 16, 8 and 24. The 0.75 has to
    // come last, because the colour checks below need the middle of the line to be filled.
    for (const auto& [x, y, seconds] : {std::tuple(0.5, 0.1, 16), {0.25, 0.9, 8}, {0.75, 0.2, 24}}) {
        tap(onControlBar(x, y));
        playFor(300);
        EXPECT_EQ(currentSeconds(), seconds) << x << ", " << y;
    }
    EXPECT_FALSE(audio->player().isPlaying());

    // Three quarters are filled now, on the line alone.
    EXPECT_NE(colourAt(onControlBar(0.5, 0.5)), headerColour()) << "the filled line";
    EXPECT_EQ(colourAt(onControlBar(0.5, 0.2)), headerColour()) << "above the line";
    EXPECT_EQ(colourAt(onControlBar(0.5, 0.8)), headerColour()) << "below the line";
}

TEST_F(MediaPopups, HaveAControlBarAsLightAsTheHeader) {
    const struct {
        MediaPopup* popup;
        QSizeF size;
    } popups[] = {{audio, QSizeF(830, 390) * scale}, {video, QSizeF(1280, 920) * scale}};
    for (const auto& [popup, size] : popups) {
        SCOPED_TRACE(popup->metaObject()->className());
        popup->setInitialSize(size.width(), size.height());
        show(popup);
        // Off the line of the progress, which is darker.
        for (const QPointF& point : {QPointF(0.05, 0.15), {0.5, 0.85}, {0.95, 0.25}})
            EXPECT_EQ(colourAt(onControlBar(point.x(), point.y())), headerColour()) << point.x() << ", " << point.y();
        // Closing each popup before the next keeps a single control bar and header on the stage,
        // which is what onControlBar() and headerColour() rely on.
        choose(Style::POPUP_BUTTON_CLOSE);
    }
}

TEST_F(AudioPopups, KeepTheSoundForTheSameFileButNotForOneThatReplacedIt) {
    for (int showing = 0; showing < 2; ++showing) {
        playMark("./files/media/raindrop.mp3");
        // The first showing also loads the module, which a busy machine may take more than a moment for.
        play([] { return totalTime() != "00:00"; });
        EXPECT_EQ(totalTime(), "00:32");
        EXPECT_LT(currentSeconds(), 1) << "from the start every time";
        choose(Style::POPUP_BUTTON_CLOSE);
    }
    // Two showings but one read: the second reused the sound and still began at the start.
    EXPECT_EQ(audio->player().reads(), 1);

    // As a download would: a new file under the old name.
    installMedia("audio/letter.mp3", "raindrop.mp3");
    playMark("./files/media/raindrop.mp3");
    play([] { return totalTime() != "00:00"; });
    EXPECT_NE(totalTime(), "00:32");
    EXPECT_EQ(audio->player().reads(), 2);
}

TEST_F(AudioPopups, PlayNothingWhereTheFileCannotBeHadNotEvenTheLastSound) {
    // A real sound in the tests' own scrambling, so a reference that did reach it would play and
    // show a total time. The broken file is scrambled properly too, but holds no sound once
    // decoded.
    writeFile(inStorage("outside.mp3"), readFile(inStorage("books/7/files/media/letter.mp3")));
    writeFile(inStorage("books/7/files/media/broken.mp3"), Encrypt::encodeByteArray(QByteArray(40'000, 'x')));
    // A missing file, one without sound, several spellings of a path out of the book, and no
    // reference at all. From books/7, "./../../" leads up to the storage folder where outside.mp3
    // lies.
    const QString references[] = {
        "./files/media/missing.mp3",
        "./files/media/broken.mp3",
        "./../../outside.mp3",
        ".%2F..%2F..%2Foutside.mp3",
        "|../../../../outside.mp3",
        QString("x") + inStorage("outside.mp3"),
        "",
    };
    for (const QString& reference : references) {
        SCOPED_TRACE(qPrintable(reference));
        // Each round first plays a good sound to its known length, so a popup that kept it would
        // show "00:32" instead of zeros.
        playMark("./files/media/raindrop.mp3");
        play([] { return totalTime() == "00:32"; });
        choose(Style::POPUP_BUTTON_CLOSE);

        playMark(reference);
        playFor(600);
        EXPECT_EQ(times(), "00:00\n00:00");
        EXPECT_FALSE(audio->player().isPlaying());
        EXPECT_TRUE(shows(Style::POPUP_BUTTON_PLAY));
        choose(Style::POPUP_BUTTON_CLOSE);
    }
}

TEST_F(AudioPopups, TheVolumeBarSetsTheLevelWhereATapEndsAndKeepsIt) {
    playMark("./files/media/raindrop.mp3");
    EXPECT_FALSE(volumeBar());
    choose(Style::POPUP_BUTTON_VOLUME);
    auto* bar = volumeBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(boxOf(bar), QRectF(boxOf(audio).right() - 260 * scale, boxOf(audio).top(), 130 * scale, 260 * scale));
    record(bar, {TaveloEvent::UPDATE_MEDIA_VOLUME});

    // Taps land on whole pixels, so through the screen a level is as exact as half a pixel of the bar.
    const Control* fill = control(Style::POPUP_VOLUME_FILL_SKIN);
    // The first pair makes the element type a pair of doubles, to which {2, 0} converts. The level
    // grows downwards: 250 is full, 2 is silent, and 130 is half. Half comes last, as the checks
    // after the loop expect it to be kept.
    for (const auto& [y, level] : {std::pair(250.0, 1.0), {2, 0}, {130, 121.0 / 242}}) {
        SCOPED_TRACE(y);
        tap(boxOf(bar).topLeft() + QPointF(65 * scale, y * scale));
        advance(A_WHILE);
        EXPECT_EQ(heard(), "updateMediaVolume");
        EXPECT_NEAR(lastPayload<MediaVolumePayload>().volume, level, 0.005);
        EXPECT_NEAR(fill->height(), 242 * scale * lastPayload<MediaVolumePayload>().volume, 0.01);
    }
    EXPECT_NEAR(audio->player().volume(), 0.5, 0.005);

    choose(Style::POPUP_BUTTON_CLOSE);
    playMark("./files/media/letter.mp3");
    EXPECT_FALSE(volumeBar()) << "hidden at every showing";
    EXPECT_NEAR(audio->player().volume(), 0.5, 0.005);
    choose(Style::POPUP_BUTTON_VOLUME);
    // The same fill object as before the popup closed. Half of its full 242 is 121, give or take a
    // pixel.
    EXPECT_NEAR(fill->height(), 121 * scale, 1);
}

// Between the ends the level is (y - 9) / 242, so 130 gives 121 / 242 and 242 gives 233 / 242. The
// ends are exact: 7 would fall below zero and gives 0, while 250 would give 241 / 242 and yet
// counts as 1.
TEST(VolumeLevels, FollowTheFillWithASilentTopAndAFullBottom) {
    const struct {
        qreal y;
        double level;
    } taps[] = {{3, 0}, {7, 0}, {130, 121.0 / 242}, {242, 233.0 / 242}, {250, 1}};
    for (const auto& [y, level] : taps)
        EXPECT_DOUBLE_EQ(VideoVolumeBar::levelAt(y * scale), level) << y;
}

// Fractions are cut off, not rounded: 83.9 is one minute and 23 seconds. Minutes run on past 59,
// so 7200 is "120:00", and a negative time shows as zero.
TEST(MediaTimes, HaveMinutesAndSecondsButNoHours) {
    const struct {
        double seconds;
        const char* text;
    } times[] = {{0, "00:00"}, {9.99, "00:09"}, {83.9, "01:23"}, {600, "10:00"}, {7200, "120:00"}, {-4, "00:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(MediaControlBar::timeString(seconds), text) << seconds;
}

struct VideoPopups : MediaPopups {
    void playMark(const QString& reference) {
        video->setInitialSize(1280 * scale, 920 * scale);
        show(video);
        video->setData({{"caption", "Film: <b>Bleta</b>"}, {"resourceContent", reference}});
    }

    VideoSurface* surface() const { return video->player().surface(); }
    // Builds a new QFile at each call, so exists() and permissions() ask the disk afresh.
    static QFile clearCopy() { return QFile(VideoNativeStageView::clearCopy()); }
};

TEST_F(VideoPopups, PlayTheVideoInItsAreaFromACopyOnlyTheUserCanRead) {
    playMark("./files/media/bleta.flv");
    play([&] { return surface()->hasPicture() && totalTime() != "00:00"; });
    EXPECT_TRUE(showsLabel("Film: <b>Bleta</b>")) << "the caption is plain text";
    EXPECT_EQ(boxOf(video->videoArea()).size(), QSizeF(1280, 690) * scale);
    EXPECT_EQ(boxOf(surface()), boxOf(video->videoArea()));

    QSet<QRgb> colours;
    const QImage picture = screenshot().copy(boxOf(surface()).toRect());
    // Every eighth pixel each way is enough: an area without a picture would give a few colours,
    // not more than 50.
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 50) << "the film, stretched over the area";

    ASSERT_TRUE(clearCopy().exists());
    // Qt also reports the rights of the current user, which repeat the owner's here. They are
    // masked out, so any right for the group or others still fails the check.
    EXPECT_EQ(clearCopy().permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);

    choose(Style::POPUP_BUTTON_CLOSE);
    EXPECT_FALSE(video->stage());
    EXPECT_FALSE(clearCopy().exists());
}

TEST_F(VideoPopups, JumpAtOnceAndRewindAtTheEnd) {
    playMark("./files/media/bleta.flv");
    play([&] { return totalTime() != "00:00"; });
    const QString total = totalTime();
    const int duration = total.section(':', 0, 0).toInt() * 60 + total.section(':', 1).toInt();

    tapProgressAt(0.75);
    settle();
    // The wait is settle() and not playFor(), so the label must show the target of the jump
    // straight away. The total is in whole seconds, hence the tolerance of 1.
    EXPECT_NEAR(currentSeconds(), duration * 0.75, 1) << "before the video has got there";
    tapProgressAt(0.98);
    play([] { return shows(Style::POPUP_BUTTON_PLAY); });
    playFor(200);
    // Unlike the audio popup, which stays at its end time, the video goes back to zero once it has
    // ended.
    EXPECT_EQ(times().section('\n', 0, 0), "00:00");
    EXPECT_EQ(totalTime(), total);

    choose(Style::POPUP_BUTTON_PLAY);
    playFor(500);
    EXPECT_TRUE(shows(Style::POPUP_BUTTON_STOP));
    EXPECT_GE(currentSeconds(), 0);
    EXPECT_LT(currentSeconds(), 2);
}

TEST_F(VideoPopups, MaximizedFillTheStageWithTheVolumeBarOnItAndAboveThePicture) {
    playMark("./files/media/bleta.flv");
    play([&] { return surface()->hasPicture(); });
    choose(Style::POPUP_BUTTON_VOLUME);
    const VideoVolumeBar* bar = video->volumeBar();
    EXPECT_EQ(boxOf(bar).top(), boxOf(video).bottom()) << "below the popup, where there is room";

    choose(Style::POPUP_BUTTON_MAXIMIZE);
    EXPECT_EQ(boxOf(video), QRectF(QPointF(), stage().size()));
    // 100 above and 130 below the picture make the 230 taken off the height. The same sum gives
    // the windowed area: 920 - 230 = 690.
    EXPECT_EQ(boxOf(surface()), QRectF(0, 100 * scale, stage().width(), stage().height() - 230 * scale));
    playFor(200);
    EXPECT_TRUE(QRectF(QPointF(), stage().size()).contains(boxOf(bar)));
    EXPECT_EQ(boxOf(bar).bottom(), boxOf(control(Style::POPUP_BUTTON_VOLUME)).top());
    EXPECT_TRUE(boxOf(surface()).contains(boxOf(bar).center()));
    // The topmost object at the bar's centre is the bar's own background and not the video, so
    // taps reach the bar.
    EXPECT_EQ(stage().objectAt(boxOf(bar).center()), control(Style::POPUP_VOLUME_BG_SKIN));

    choose(Style::POPUP_BUTTON_MAXIMIZE);
    EXPECT_EQ(boxOf(video).size(), QSizeF(1280, 920) * scale);
    // Closed while maximized, so the next showing has to restore the windowed size by itself.
    choose(Style::POPUP_BUTTON_MAXIMIZE);
    choose(Style::POPUP_BUTTON_CLOSE);
    playMark("./files/media/bleta.flv");
    EXPECT_EQ(boxOf(video).size(), QSizeF(1280, 920) * scale) << "windowed at every showing";
}

TEST_F(VideoPopups, ALoadThatFailsPlaysNeitherTheLastVideoNorALeftOverCopy) {
    // The clear film serves as the leftover copy below. Because it can be played, a failed load
    // that fell back on it would show a picture.
    const QByteArray film = Encrypt::decodeByteArray(readFile(inStorage("books/7/files/media/bleta.flv")));
    for (const QString reference : {"./files/media/missing.flv", "./../../tmp.flv", ""}) {
        SCOPED_TRACE(qPrintable(reference));
        playMark("./files/media/bleta.flv");
        play([&] { return surface()->hasPicture(); });
        choose(Style::POPUP_BUTTON_CLOSE);
        // What a run that ended with the popup open leaves behind.
        writeFile(VideoNativeStageView::clearCopy(), film);

        playMark(reference);
        playFor(800);
        EXPECT_FALSE(surface()->hasPicture());
        EXPECT_TRUE(shows(Style::POPUP_BUTTON_PLAY));
        EXPECT_EQ(times(), "00:00\n00:00");
        // A failed load also removes a copy it didn't write itself.
        EXPECT_FALSE(clearCopy().exists());
        choose(Style::POPUP_BUTTON_CLOSE);
    }
}

} // namespace
} // namespace tavelo::test
