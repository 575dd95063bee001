#include "platform/system/InstanceLock.h"

#include "platform/system/Trace.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavelo {
namespace {

/// A lock of the kernel, not a file that names its holder: it goes with the process however that ends, and a number
/// of a process that the system has given to another since cannot keep it.
constexpr auto LOCK_FILE = "instance.lock";
/// In the config folder itself, so that no other folder's copy can have the same name.
constexpr auto SOCKET_FILE = "instance.socket";
/// A copy that holds the lock is listening, or is just about to.
constexpr int CALL_TIMEOUT_MS = 3000;

} // namespace

InstanceLock::InstanceLock(const QString& folder)
    : _lockFile(QDir(folder).filePath(LOCK_FILE)), _socket(QDir(folder).filePath(SOCKET_FILE)) {
    QDir().mkpath(folder);
    // Not inherited by what the application starts, which could otherwise hold the lock after it has gone.
    const int descriptor = ::open(QFile::encodeName(_lockFile).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        qCWarning(trace).noquote() << "Cannot open the lock, so another copy could run beside this one -" << _lockFile
                                   << qt_error_string();
        _isUnlockable = true;
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        _descriptor = descriptor;
        listen();
        return;
    }
    const int error = errno;
    ::close(descriptor);
    if (error != EWOULDBLOCK) {
        qCWarning(trace).noquote() << "Cannot lock, so another copy could run beside this one -" << _lockFile
                                   << qt_error_string(error);
        _isUnlockable = true;
    }
}

InstanceLock::~InstanceLock() {
    // The socket goes while the lock is still held, lest it take away that of a copy started just after.
    if (_server)
        _server->close();
    if (_descriptor >= 0)
        ::close(_descriptor);
}

bool InstanceLock::callHolder() const {
    QLocalSocket socket;
    socket.connectToServer(_socket);
    if (!socket.waitForConnected(CALL_TIMEOUT_MS)) {
        qCWarning(trace).noquote() << "Another copy runs, but does not answer -" << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

void InstanceLock::listen() {
    _server = new QLocalServer(this);
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = _server->nextPendingConnection()) {
            caller->abort();
            caller->deleteLater();
            emit called();
        }
    });
    // What is there was left by a copy that was killed: the lock says that none holds the folder now.
    QLocalServer::removeServer(_socket);
    if (!_server->listen(_socket))
        qCWarning(trace).noquote() << "Cannot be called to the front -" << _socket << _server->errorString();
}

} // namespace tavelo
