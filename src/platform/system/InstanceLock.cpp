#include "platform/system/InstanceLock.h"

#include "platform/system/Folders.h"
#include "platform/system/Trace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavelo {
namespace {

/// A lock of the kernel, not a file that names its holder: it goes with the process however that ends, and a number
/// of a process that the system has given to another since cannot keep it.
constexpr auto CONFIG_LOCK_FILE = "instance.lock";
/// Its two dots keep it apart from every user's folder, whose names are plain.
constexpr auto STORAGE_LOCK_FILE = "instance..lock";
/// A copy that holds the lock is listening, or is just about to.
constexpr int CALL_TIMEOUT_MS = 3000;

/// Abstract, so that it leaves no file behind and has the same short length however long the folder's path is; the
/// hash of the lock's real path gives every folder a name of its own.
QString socketOf(const QString& lockFile) {
    const QByteArray path = QFile::encodeName(QFileInfo(lockFile).canonicalFilePath());
    return "tavelo-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32);
}

/// An abstract socket has no file whose rights keep other users out, so the caller's own account is asked instead.
bool isOwnUser(const QLocalSocket& caller) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(caller.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) ==
               0 &&
           credentials.uid == ::getuid();
}

} // namespace

InstanceLock::InstanceLock(const Folders& folders) {
    for (const auto& [folder, name] :
         {std::pair(folders.config, CONFIG_LOCK_FILE), {folders.storage, STORAGE_LOCK_FILE}})
        _locks.push_back({QDir(folder).filePath(name)});
    bool isTaken = false;
    for (Lock& lock : _locks) {
        const Outcome outcome = take(lock);
        if (outcome == Outcome::HeldElsewhere) {
            _holder = socketOf(lock.file);
            return;
        }
        isTaken = isTaken || outcome == Outcome::Taken;
    }
    if (!isTaken)
        qCWarning(trace) << "No lock can be held, so another copy could run beside this one";
    for (const Lock& lock : _locks) {
        if (lock.descriptor >= 0)
            listen(socketOf(lock.file));
    }
}

InstanceLock::~InstanceLock() {
    // The sockets go while the locks are still held, lest they take away those of a copy started just after.
    for (QLocalServer* server : _servers)
        server->close();
    for (const Lock& lock : _locks) {
        if (lock.descriptor >= 0)
            ::close(lock.descriptor);
    }
}

bool InstanceLock::callHolder() const {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(_holder.value_or(QString()));
    if (!socket.waitForConnected(CALL_TIMEOUT_MS)) {
        qCWarning(trace).noquote() << "Another copy runs, but does not answer -" << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

InstanceLock::Outcome InstanceLock::take(Lock& lock) {
    QDir().mkpath(QFileInfo(lock.file).path());
    // Not inherited by what the application starts, which could otherwise hold the lock after it has gone.
    const int descriptor = ::open(QFile::encodeName(lock.file).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        qCWarning(trace).noquote() << "Cannot open the lock -" << lock.file << qt_error_string();
        return Outcome::Unlockable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        lock.descriptor = descriptor;
        return Outcome::Taken;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return Outcome::HeldElsewhere;
    qCWarning(trace).noquote() << "Cannot lock -" << lock.file << qt_error_string(error);
    return Outcome::Unlockable;
}

void InstanceLock::listen(const QString& socket) {
    auto* server = _servers.emplace_back(new QLocalServer(this));
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* caller = server->nextPendingConnection()) {
            const bool isCall = isOwnUser(*caller);
            caller->abort();
            caller->deleteLater();
            if (isCall)
                emit called();
            else
                qCWarning(trace) << "A call to the front from another user is ignored";
        }
    });
    if (!server->listen(socket))
        qCWarning(trace).noquote() << "Cannot be called to the front -" << socket << server->errorString();
}

} // namespace tavelo
