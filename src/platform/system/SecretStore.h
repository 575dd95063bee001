// A few secrets that outlive the run, in a file that is sealed under a random key. The key lies in the desktop's
// keychain or, where there is none, in a file that only the owner can read.
#pragma once

#include "platform/system/Desktop.h"

#include <QMap>
#include <QObject>

namespace tavelo {

class SecretStore : public QObject {
    Q_OBJECT

public:
    using Items = QMap<QString, QByteArray>;

    SecretStore(const QString& folder, Desktop& desktop);

    /// Calls `done` at once where it can, and later where a keychain has to be asked, unless `owner` has gone by then.
    /// A store that is missing, damaged or without its key is empty.
    void read(QObject* owner, std::function<void(const Items&)> done);
    /// Replaces all items. Those that cannot be stored are still known for the rest of the run.
    void write(const Items& items);

private:
    void keep(const Items& items, const QByteArray& key, Desktop::KeychainOutcome outcome) const;

    const QString _file;
    const QString _keyFile;
    Desktop& _desktop;
    std::optional<Items> _items;
};

} // namespace tavelo
