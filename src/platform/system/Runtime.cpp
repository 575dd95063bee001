#include "platform/system/Runtime.h"

#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <csignal>
#include <malloc.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tavelo {
namespace {

Runtime* currentRuntime = nullptr;

/// A signal handler can do next to nothing, so it only wakes the event loop through this.
int signalEvent = -1;

void onSignal(int) {
    const int interruptedErrno = errno;
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(signalEvent, &one, sizeof one);
    errno = interruptedErrno;
}

/// Left to itself the allocator keeps a heap for each worker, and learns to keep even blocks as large as a page's
/// picture in them: hundreds of megabytes that lie idle.
void keepTheHeapSmall() {
    constexpr int MEGABYTE = 1024 * 1024;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, 4 * MEGABYTE);
    ::mallopt(M_TRIM_THRESHOLD, 8 * MEGABYTE);
}

} // namespace

Runtime::Runtime(Folders folders, Desktop& desktop) : _folders(std::move(folders)), _desktop(desktop) {
    Q_ASSERT(!currentRuntime);
    currentRuntime = this;
    keepTheHeapSmall();
    // The storage folder is swept where its moves are finished, by the downloader.
    files::removeUnfinishedWrites(_folders.config);
    // The desktop can end the application too, as when the user logs out.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Runtime::notifyExiting);
    // The session's end need not come through the event loop, so what is held is written before it may come.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, [this] {
            if (!_exiting)
                dispatchEvent(Event(EXITING));
        });
    }

    if (signalEvent >= 0) {
        auto* notifier = new QSocketNotifier(signalEvent, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            eventfd_t count = 0;
            ::eventfd_read(signalEvent, &count);
            exit();
        });
    }
}

Runtime::~Runtime() {
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    Q_ASSERT(currentRuntime);
    return *currentRuntime;
}

bool Runtime::isUnderDebugger() {
    const Result<QByteArray> status = files::read("/proc/self/status");
    return status && QString::fromLatin1(*status).contains(QRegularExpression("\nTracerPid:\\s*[1-9]"));
}

void Runtime::browse(const QString& address) const {
    traceFailure("Cannot open a link", _desktop.openUrl(QUrl(address)));
}

void Runtime::requestExit() {
    const Event request(EXIT_REQUESTED);
    dispatchEvent(request);
    if (!request.isDefaultPrevented())
        exit();
}

void Runtime::exit() {
    notifyExiting();
    _desktop.quit(_status);
}

void Runtime::fail(const QString& message) {
    _status = EXIT_FAILURE;
    _desktop.showFatalError(message);
    exit();
}

void Runtime::catchSignals() {
    if (signalEvent < 0)
        signalEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (signalEvent < 0)
        return;

    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

void Runtime::releaseUnusedMemory() {
    ::malloc_trim(0);
}

void Runtime::notifyExiting() {
    if (!std::exchange(_exiting, true))
        dispatchEvent(Event(EXITING));
}

} // namespace tavelo
