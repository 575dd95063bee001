// Keeps a second copy of the application from running on the same folders as the first, which would write over the
// first's files and sweep away what it has under way. The first start holds a lock on a file in the config folder and
// listens on a socket beside it; a later start finds the lock taken, asks the holder through the socket to come to the
// front, and runs no further.
#pragma once

#include <QObject>

class QLocalServer;

namespace tavelo {

class InstanceLock : public QObject {
    Q_OBJECT

public:
    /// Takes the lock of `folder`, making the folder if need be, or finds that another copy holds it.
    explicit InstanceLock(const QString& folder);
    ~InstanceLock() override;

    /// Whether this start may run. Where the folder's system cannot lock at all it may, as it always could.
    bool isHeld() const { return _descriptor >= 0 || _isUnlockable; }

    /// For a start that does not hold the lock: asks the holder to come to the front. Gives whether it heard.
    bool callHolder() const;

signals:
    /// A later start has asked for the window.
    void called();

private:
    void listen();

    QString _lockFile;
    QString _socket;
    int _descriptor = -1;
    bool _isUnlockable = false;
    QLocalServer* _server = nullptr;
};

} // namespace tavelo
