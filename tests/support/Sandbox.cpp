/*
 * Gives each test its own folders and settings, a desktop that records requests where a real one
 * would act on them, and readable Qt values in failure messages. The constructor copies the test
 * settings into the static values that the encryption and the requests use. `waitFor` runs the
 * event loop until a condition holds, which other fixtures build their steps on.
 */
#include "support/Sandbox.h"

#include "filesystem/Encrypt.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QRectF>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// GoogleTest finds `PrintTo` through the namespace of the argument's type, so the overloads stand
// in the global one, where Qt's types are.
template <class T>
void print(const T& value, std::ostream* stream) {
    *stream << QDebug::toString(value).toStdString();
}

} // namespace

// clang-format off
void PrintTo(const QString& text, std::ostream* stream) { print(text, stream); }
void PrintTo(const QByteArray& bytes, std::ostream* stream) { print(bytes, stream); }
// The form is "#AARRGGBB": QColor(40, 120, 200) prints as "#ff2878c8".
void PrintTo(const QColor& color, std::ostream* stream) { print(color.name(QColor::HexArgb), stream); }
void PrintTo(const QPointF& point, std::ostream* stream) { print(point, stream); }
void PrintTo(const QSizeF& size, std::ostream* stream) { print(size, stream); }
void PrintTo(const QRectF& rect, std::ostream* stream) { print(rect, stream); }
// clang-format on

namespace tavelo::test {

void RecordingDesktop::chooseFile(const FileRequest& request, FileChoice choice) {
    fileRequests.append(request);
    // The choice is kept and not called here, so the application goes on with its dialog open
    // until the test answers.
    _choice = std::move(choice);
}

void RecordingDesktop::readFromKeychain(const QString& name, std::function<void(const QByteArray&)> done) {
    // An unknown name gives empty bytes, and `done` runs before this call returns.
    done(keychain.value(name));
}

void RecordingDesktop::writeToKeychain(const QString& name, const QByteArray& secret,
                                       std::function<void(KeychainOutcome)> done) {
    // With another outcome set, the keychain stays as it was and `done` hears of that outcome.
    if (keychainOutcome == KeychainOutcome::Stored)
        keychain[name] = secret;
    done(keychainOutcome);
}

bool RecordingDesktop::launch(const QUrl& url) {
    opened.append(url);
    return true;
}

Sandbox::Sandbox() : folders{APPLICATION_DIR, path("storage"), path("config"), path("documents")} {
    // These are statics shared by the whole process, so they are set before a test's body runs.
    Encrypt::ENCRYPTION_KEY = settings().encryptionKey;
    HttpRequest::SILENCE_LIMIT = settings().requestSilence;
    HttpRequest::DEADLINE = settings().requestDeadline;
}

void Sandbox::killDuringWrite(const QString& path) {
    constexpr rlim_t WRITTEN_BEFORE_THE_KILL = 4096;
    // The write runs in a child, so that its limits and its death do not touch the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        // Past the limit the system sends SIGXFSZ, which ends the process much as SIGKILL would, but in the write.
        const rlimit noCore{0, 0};
        const rlimit tight{WRITTEN_BEFORE_THE_KILL, WRITTEN_BEFORE_THE_KILL};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &tight);
        // The default action has to be in force: were the signal ignored, the write would just
        // fail with an error. Should the write end normally, the child exits and the check for the
        // signal below fails.
        std::signal(SIGXFSZ, SIG_DFL);
        [[maybe_unused]] const Status written = files::write(path, QByteArray(1'000'000, 'x'));
        ::_exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write of " << path.toStdString();
}

BuildSettings Sandbox::settings() {
    BuildSettings settings = BuildSettings::configured();
    settings.encryptionKey = "key-of-tests";
    return settings;
}

QByteArray Sandbox::readFile(const QString& path) {
    const Result<QByteArray> bytes = files::read(path);
    EXPECT_TRUE(bytes) << "cannot read " << qPrintable(path);
    return bytes ? *bytes : QByteArray();
}

void Sandbox::writeFile(const QString& path, const QByteArray& bytes) {
    EXPECT_TRUE(files::write(path, bytes)) << "cannot write " << qPrintable(path);
}

// `file` and `line` are the caller's, so a timeout is reported where the wait was asked for.
void Sandbox::waitFor(const std::function<bool()>& condition, const char* file, int line) {
    using namespace std::chrono_literals;
    // Qt's own wait sleeps between two turns, and a transfer takes many turns.
    QTimer heartbeat;
    heartbeat.start(10ms);
    // The condition is tested before the limit; one that holds already returns without handling
    // any event.
    for (const QDeadlineTimer limit(30s); !condition();) {
        if (limit.hasExpired())
            GTEST_FAIL_AT(file, line) << "waited in vain";
        // This call blocks until something happens. The heartbeat wakes it every 10 ms, so that
        // the condition and the limit are looked at even when nothing else goes on.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running event loop `processEvents` leaves objects given to `deleteLater`
        // alive. Without this line a wait for one to disappear, as in `goToShelf`, could run into
        // the limit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace tavelo::test
