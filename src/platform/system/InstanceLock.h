// Keeps a second copy of the application from running on the same folders as the first, which would write over the
// first's files and sweep away what it has under way. The first start holds a lock on a file in the config folder and
// another in the storage folder, and listens on a socket for each; a later start that finds either lock taken asks the
// holder through that lock's socket to come to the front, and runs no further. Two copies with config folders of their
// own thus still meet at the storage, and a folder where no lock can be made leaves the other to hold it.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

class QLocalServer;

namespace tavelo {

struct Folders;

class InstanceLock : public QObject {
    Q_OBJECT

public:
    /// Takes the locks of the config and the storage folder, making the folders if need be, or finds that another copy
    /// holds one of them.
    explicit InstanceLock(const Folders& folders);
    ~InstanceLock() override;

    /// Whether this start may run. Where neither folder's system can lock at all it may, as it always could.
    bool isHeld() const { return !_holder; }

    /// For a start that does not hold the lock: asks the holder to come to the front. Gives whether it heard.
    bool callHolder() const;

signals:
    /// A later start has asked for the window.
    void called();

private:
    struct Lock {
        QString file;
        int descriptor = -1;
    };

    enum class Outcome { Taken, HeldElsewhere, Unlockable };
    static Outcome take(Lock& lock);
    void listen(const QString& socket);

    std::vector<Lock> _locks;
    /// The socket of the lock that another copy holds.
    std::optional<QString> _holder;
    std::vector<QLocalServer*> _servers;
};

} // namespace tavelo
