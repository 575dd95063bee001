/*
 * Seals a map of secrets with libsodium's secretbox and keeps it in one file, with the key held
 * elsewhere. A read answers from memory if it can, and otherwise opens the file with the key from
 * the key file or, failing that, the keychain. A write changes the memory at once, but the disk
 * gets the new store only when the keychain has answered; a late answer therefore checks first
 * that the store still exists.
 */
#include "platform/system/SecretStore.h"

#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QDataStream>
#include <QFile>
#include <QPointer>

#include <sodium.h>

namespace tavelo {
namespace {

constexpr auto KEYCHAIN_ENTRY = "secret-store";
constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_SIZE = crypto_secretbox_MACBYTES;

uchar* bytesOf(QByteArray& array) {
    return reinterpret_cast<uchar*>(array.data());
}

const uchar* bytesOf(const QByteArray& array) {
    return reinterpret_cast<const uchar*>(array.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(count));
    return bytes;
}

/// The nonce, then the box.
QByteArray seal(const SecretStore::Items& items, const QByteArray& key) {
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream << items;
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray box(MAC_SIZE + plain.size(), Qt::Uninitialized);
    crypto_secretbox_easy(bytesOf(box), bytesOf(plain), size_t(plain.size()), bytesOf(nonce), bytesOf(key));
    return nonce + box;
}

SecretStore::Items unseal(const QByteArray& sealed, const QByteArray& key) {
    // The library takes bare pointers and fixed lengths, so short input has to stop here. With a
    // nonce of 24 bytes and a MAC of 16, fewer than 40 bytes would make the size of `plain`
    // negative.
    if (key.size() != KEY_SIZE || sealed.size() < NONCE_SIZE + MAC_SIZE)
        return {};
    const QByteArray box = sealed.sliced(NONCE_SIZE);
    QByteArray plain(box.size() - MAC_SIZE, Qt::Uninitialized);
    // `sealed` serves as the nonce because it begins with it. A wrong key or a changed byte fails
    // the MAC.
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(box), size_t(box.size()), bytesOf(sealed), bytesOf(key)) !=
        0)
        return {};
    SecretStore::Items items;
    QDataStream stream(plain);
    stream >> items;
    return items;
}

} // namespace

SecretStore::SecretStore(const QString& folder, Desktop& desktop)
    : _file(folder + "/secrets.sealed"), _keyFile(folder + "/secrets.key"), _desktop(desktop) {
    // A repeated call gives 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        qFatal("The system has no source of random numbers.");
}

void SecretStore::read(QObject* owner, std::function<void(const Items&)> done) {
    if (_items)
        return done(*_items);
    const Result<QByteArray> sealed = files::read(_file);
    if (!sealed)
        return done({});

    const auto open = [self = QPointer(this), owner = QPointer(owner), sealed = *sealed,
                       done = std::move(done)](const QByteArray& key) {
        if (!self)
            return;
        // What was written in the meantime is newer. A keychain that gave no key is asked again the next time.
        if (!self->_items && !key.isEmpty())
            self->_items = unseal(sealed, key);
        if (owner)
            done(self->_items.value_or(Items()));
    };
    if (const Result<QByteArray> key = files::read(_keyFile))
        open(*key);
    else
        _desktop.readFromKeychain(KEYCHAIN_ENTRY, open);
}

void SecretStore::write(const Items& items) {
    // Before the first read or write `_items` has no value and equals nothing, so even an empty
    // map goes through then.
    if (std::exchange(_items, items) == items)
        return;
    // Should no new store come about, the old one must not go on holding a password that the user has withdrawn.
    QFile::remove(_file);
    QFile::remove(_keyFile);

    const QByteArray key = randomBytes(KEY_SIZE);
    _desktop.writeToKeychain(KEYCHAIN_ENTRY, key, [self = QPointer(this), items, key](auto outcome) {
        // If A is written and then B before the keychain answers, A's answer finds B here and
        // stores nothing.
        if (self && self->_items == items)
            self->keep(items, key, outcome);
    });
}

void SecretStore::keep(const Items& items, const QByteArray& key, Desktop::KeychainOutcome outcome) const {
    Status kept;
    if (outcome == Desktop::KeychainOutcome::Denied)
        kept = Error{"the keychain refused the key"};
    else if (outcome == Desktop::KeychainOutcome::NoKeychain)
        kept = files::write(_keyFile, key, files::Access::OwnerOnly);
    // The sealed file comes last, so that none is written whose key was refused or could not be
    // saved.
    if (kept)
        kept = files::write(_file, seal(items, key), files::Access::OwnerOnly);
    traceFailure("Cannot write the secret store", kept);
}

} // namespace tavelo
