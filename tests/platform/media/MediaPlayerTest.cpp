/*
 * Plays sounds and films of the sample library through a real player and checks what it reports:
 * events, position, duration, pictures and the sound output. The fixture's listeners gather the
 * events in heard and count pictures in frames, and the tests wait on these instead of expecting
 * results at once, since the engine works asynchronously. Sounds are mostly loaded from memory,
 * and films from clear files written into the sandbox. The last test watches a folder with inotify
 * to prove that a playlist in disguise doesn't make the player open what it names.
 */
#include "platform/media/MediaPlayer.h"
#include "filesystem/Encrypt.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace tavelo::test {
namespace {

using Format = MediaPlayer::Format;

/// The clear bytes of a scrambled file of the sample textbook.
QByteArray sampleMedia(const QString& file) {
    QFile scrambled(SAMPLE_DIR "/books/101/1.0.0/files/" + file);
    EXPECT_TRUE(scrambled.open(QIODevice::ReadOnly)) << qPrintable(file);
    // The sample library is scrambled with the key of the build, the tests' own files with another.
    return Encrypt::decodeByteArray(scrambled.readAll(), BuildSettings::configured().encryptionKey);
}

/// The names of the files that anyone opens in a folder, from the moment it is made.
class OpenWatch {
public:
    // Non-blocking, so that read() in opened() fails once the queue is empty and ends the loop
    // instead of hanging the test.
    explicit OpenWatch(const QString& folder) : _fd(inotify_init1(IN_NONBLOCK)) {
        // The folder has to exist by now. The watch covers the folder and its direct entries, not
        // what lies in subfolders.
        inotify_add_watch(_fd, folder.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { close(_fd); }
    Q_DISABLE_COPY_MOVE(OpenWatch)

    QStringList opened() {
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(_fd, buffer, sizeof buffer)) > 0;) {
            // One read can bring several events. Each is a fixed header followed by len bytes of
            // name, padding included, so the step to the next is the sum of both.
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event about the watched folder itself carries no name.
                _opened.append(event->len > 0 ? QString(event->name) : "the folder");
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        // Opening a file and reading it are separate events, and the file should be listed once.
        _opened.removeDuplicates();
        return _opened;
    }

private:
    int _fd;
    QStringList _opened;
};

struct MediaPlayback : Sandbox {
    MediaPlayback() {
        // A sound output that keeps time by the clock alone: a sound server shared by tests that run side by side
        // can hold a stream back for seconds, and the machines that run them may have no sound card at all.
        MediaPlayer::setAudioOutputs("null");
        player.addEventListener(MediaPlayer::LOADED, &player, [this] { heard.append("loaded"); });
        player.addEventListener(MediaPlayer::ENDED, &player, [this] { heard.append("ended"); });
        player.addEventListener(MediaPlayer::FAILED, &player, [this] { heard.append("failed"); });
        // Like a surface on the screen, which takes every picture; the engine waits for pictures that nobody takes.
        player.addEventListener(MediaPlayer::FRAME, &player, [this] {
            ++frames;
            player.renderFrame(picture);
        });
    }

    // Looks through the whole of heard, so a word from an earlier load satisfies it at once. Tests
    // that load repeatedly clear heard first.
    void waitToHear(const QString& what) {
        waitFor([&] { return heard.contains(what); });
    }
    /// Lets real time pass, with the events that it brings.
    static void wait(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        waitFor([&] { return timer.elapsed() >= milliseconds; });
    }

    QString clearFile(const QString& name, const QByteArray& bytes) {
        const QString file = path(name);
        writeFile(file, bytes);
        return file;
    }

    MediaPlayer player;
    QImage picture{320, 180, QImage::Format_RGB32};
    QStringList heard;
    int frames = 0;
};

TEST_F(MediaPlayback, PlaysASoundFromMemoryToItsEndAndAgainFromTheStart) {
    player.load(sampleMedia("audio/raindrop.mp3"), Format::Mp3);
    waitToHear("loaded");
    // The duration may become known later than the loaded event, so it is awaited separately.
    waitFor([&] { return player.duration() > 0; });
    const double duration = player.duration();
    EXPECT_GT(duration, 20);
    EXPECT_LT(duration, 40);
    wait(800);
    // No play() came before this: loading starts the sound by itself.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(player.position(), 0.3);

    // Skips to the last second, so that the test needn't sit through the whole sound.
    player.seek(duration - 1);
    waitToHear("ended");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(player.position(), duration, 0.2);

    player.seek(0);
    player.play();
    // After 0.3 s the position must have moved, yet still be near the start. A player that stayed
    // at the end would be beyond 20 s.
    wait(300);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(player.position(), 0.05);
    EXPECT_LT(player.position(), 2);
}

TEST_F(MediaPlayback, StartsWherePlayBeginsPausesAndKeepsSeeksWithinTheSound) {
    // The last argument is the second at which the sound starts.
    player.load(sampleMedia("audio/letter.mp3"), Format::Mp3, 10);
    waitToHear("loaded");
    waitFor([&] { return player.position() >= 10 && player.duration() > 0; });
    const double duration = player.duration();

    player.pause();
    // The engine pauses asynchronously and may still correct the position by a fraction of a millisecond; a sound that
    // went on playing would be 0.4 s further.
    wait(100);
    const double paused = player.position();
    wait(400);
    EXPECT_NEAR(player.position(), paused, 0.05);
    EXPECT_FALSE(player.isPlaying());
    player.seek(5);
    wait(200);
    EXPECT_NEAR(player.position(), 5, 0.1);
    EXPECT_FALSE(player.isPlaying()) << "a seek while paused stays paused";

    player.play();
    // A position before the start counts as the start: 0.2 s later the sound is still within its
    // first second.
    player.seek(-3);
    wait(200);
    EXPECT_LT(player.position(), 1);
    // A position past the end leads to the end, so the ended event follows and the position stays
    // within the duration.
    player.seek(duration + 100);
    waitToHear("ended");
    EXPECT_LE(player.position(), duration);
    EXPECT_GT(player.position(), duration - 1);
}

TEST_F(MediaPlayback, TellsWhichSoundOutputPlays) {
    // Empty until something plays, and the name may still be lacking when loaded is heard, hence
    // the wait below.
    EXPECT_EQ(player.audioOutput(), "");
    player.load(sampleMedia("audio/letter.mp3"), Format::Mp3);
    waitToHear("loaded");
    waitFor([&] { return !player.audioOutput().isEmpty(); });
    EXPECT_EQ(player.audioOutput(), "null");
}

TEST_F(MediaPlayback, PlaysAVideoFileWithItsPicturesToItsEnd) {
    player.load(clearFile("film.flv", sampleMedia("video/bleta.flv")), Format::Flv);
    waitToHear("loaded");
    waitFor([&] { return frames > 5 && player.duration() > 0; });

    // Wipes what the frame listener has drawn, so that the colours counted below come from this
    // one call to renderFrame().
    picture.fill(Qt::black);
    ASSERT_TRUE(player.renderFrame(picture));
    QSet<QRgb> colours;
    // Every tenth pixel both ways gives 32 x 18 = 576 samples of the 320 x 180 picture.
    for (int y = 0; y < picture.height(); y += 10)
        for (int x = 0; x < picture.width(); x += 10)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "the film's picture, not a plain colour";

    // At 25 pictures a second the last 1.5 s hold about 37. Asking for more than 10 leaves room
    // for pictures skipped after the seek or on a busy machine.
    player.seek(player.duration() - 1.5);
    const int before = frames;
    waitToHear("ended");
    EXPECT_GT(frames - before, 10) << "25 pictures a second";
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(MediaPlayback, AFailedLoadPlaysNothingAndNotWhatCameBefore) {
    const QByteArray sound = sampleMedia("audio/raindrop.mp3");
    // Each case replaces a sound that has loaded well, so that leftovers of it would show as a
    // position or a duration other than 0.
    const struct {
        const char* what;
        std::function<void(MediaPlayer&)> load;
    } failures[] = {
        {"bytes that are no sound", [](MediaPlayer& player) { player.load(QByteArray(50'000, 'x'), Format::Mp3); }},
        {"no bytes at all", [](MediaPlayer& player) { player.load(QByteArray(), Format::Mp3); }},
        {"a missing file", [this](MediaPlayer& player) { player.load(path("gone.mp3"), Format::Mp3); }},
        {"a relative path", [](MediaPlayer& player) { player.load(QString("raindrop.mp3"), Format::Mp3); }},
        {"a video file that is empty",
         [this](MediaPlayer& player) { player.load(clearFile("empty.flv", {}), Format::Flv); }},
    };
    for (const auto& [what, load] : failures) {
        SCOPED_TRACE(what);
        heard.clear();
        player.load(sound, Format::Mp3);
        waitToHear("loaded");
        load(player);
        waitToHear("failed");
        // Gives a sound that wrongly went on the time to move its position away from 0.
        wait(300);
        EXPECT_FALSE(heard.contains("loaded") && heard.indexOf("loaded") > heard.indexOf("failed"));
        EXPECT_EQ(player.position(), 0);
        EXPECT_EQ(player.duration(), 0);
        EXPECT_FALSE(player.isPlaying() && player.position() > 0);
    }
}

TEST_F(MediaPlayback, APlaylistPosingAsASoundOrAVideoOpensNothingElse) {
    QDir().mkpath(path("elsewhere"));
    const QString secret = clearFile("elsewhere/secret.mp3", sampleMedia("audio/letter.mp3"));
    // Some of the playlist formats below name the file by its path, others by a URL.
    const QString address = QUrl::fromLocalFile(secret).toString();
    const QString playlists[] = {
        secret + '\n',
        "#EXTM3U\n#EXTINF:10,Secret\n" + secret + '\n',
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:30\n#EXTINF:30,\n" + address + "\n#EXT-X-ENDLIST\n",
        "ffconcat version 1.0\nfile '" + secret + "'\n",
        "[playlist]\nFile1=" + secret + "\nNumberOfEntries=1\nVersion=2\n",
        "<?xml version=\"1.0\"?><smil><body><seq><audio src=\"" + address + "\"/></seq></body></smil>\n",
    };
    // Must start after the secret file is written, because writing opens it too and would be
    // reported.
    OpenWatch watch(path("elsewhere"));
    int count = 0;
    for (const QString& playlist : playlists) {
        // Six playlists in two formats, each from a file and from memory, make 24 loads.
        for (const Format format : {Format::Mp3, Format::Flv}) {
            // The count goes up for each format as well, so the names run list1.mp3, list2.flv,
            // list3.mp3 and no file is used for two cases.
            const QString name = QString("list%1.%2").arg(++count).arg(format == Format::Mp3 ? "mp3" : "flv");
            for (const bool fromMemory : {false, true}) {
                SCOPED_TRACE(qPrintable(name + (fromMemory ? " from memory" : " from a file")));
                heard.clear();
                if (fromMemory)
                    player.load(playlist.toUtf8(), format);
                else
                    player.load(clearFile(name, playlist.toUtf8()), format);
                // The first event may be loaded, so a little more time is given for the ended that
                // has to follow it.
                waitFor([&] { return !heard.isEmpty(); });
                wait(200);
                // Forced to be read as what it poses as, the text either makes no sense or a few broken packets.
                EXPECT_TRUE(heard == QStringList{"failed"} || heard.endsWith("ended")) << qPrintable(heard.join(' '));
                EXPECT_LT(player.duration(), 1) << "the secret sound lasts half a minute";
                EXPECT_FALSE(player.isPlaying());
            }
        }
    }
    // Stricter than hearing no sound: even opening the secret file to probe it would appear here.
    EXPECT_EQ(watch.opened(), QStringList());
}

} // namespace
} // namespace tavelo::test
