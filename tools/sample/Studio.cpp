/*
 * Runs outside programs in a temporary folder and passes data between them as files with fixed
 * names. For a recording, speak yields raw samples, soundInput stores them and returns the options
 * that read them, and encode turns them into MP3. These steps must share one Studio, since the
 * options name a file in its folder.
 */
#include "sample/Studio.h"

#include "sample/Support.h"

#include <QProcess>

namespace tavelo::sample {

Studio::Studio() {
    if (!_folder.isValid())
        throw Error("cannot make a temporary folder: " + _folder.errorString());
}

void Studio::put(const QString& name, const QByteArray& bytes) const {
    writeFile(_folder.filePath(name), bytes);
}

QByteArray Studio::take(const QString& name) const {
    return readFile(_folder.filePath(name));
}

void Studio::run(const QString& program, const QStringList& arguments, const Feed& feed) const {
    QProcess process;
    process.setWorkingDirectory(_folder.path());
    // Puts error output into the same stream as the rest, so that readAll below can quote it in
    // the exception.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw Error(QString("cannot start %1: %2").arg(program, process.errorString()));

    while (feed && process.state() == QProcess::Running && process.write(feed()) > 0) {
        // Waits until a piece is written before asking for the next, so that a long feed does not
        // pile up in memory.
        while (process.bytesToWrite() > 0 && process.waitForBytesWritten(-1)) {
        }
    }
    // A program that reads its input to the end would otherwise keep waiting, and the wait below
    // has no time limit.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(QString("%1 failed: %2").arg(program, QString::fromUtf8(process.readAll())));
}

QByteArray Studio::speak(const QString& voice, const QString& text) const {
    // The samples start after the WAV header, which soundInput's raw format must not contain.
    constexpr int WAVE_HEADER_SIZE = 44;
    put("speech.txt", text.toUtf8());
    run(ESPEAK_NG, {"-v", voice, "-b", "1", "-s", "140", "-a", "80", "-f", "speech.txt", "-w", "speech.wav"});
    return take("speech.wav").mid(WAVE_HEADER_SIZE);
}

QString Studio::soundInput(const QByteArray& samples) const {
    put("sound.raw", samples);
    return QString("-f s16le -ar %1 -ac 1 -i sound.raw").arg(SAMPLE_RATE);
}

void Studio::encode(const QString& options, const QString& name, const Feed& feed) const {
    const QString common = " -c:a libmp3lame -ar 44100 -b:a 64k -fflags +bitexact -flags +bitexact ";
    // Two spaces in a row would make an empty argument, and a space in `name` would break it in
    // two.
    run(FFMPEG, ("-v error -y " + options + common + name).split(' '), feed);
}

QByteArray makeRecording(const QString& voice, const QString& text) {
    const Studio studio;
    studio.encode(studio.soundInput(studio.speak(voice, text)), "recording.mp3");
    return studio.take("recording.mp3");
}

} // namespace tavelo::sample
