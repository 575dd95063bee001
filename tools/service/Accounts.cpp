/*
 * Checks passwords against the accounts file and gives out random tokens that stand for a
 * signed-in user. The file is read anew on each lookup, so a changed account counts from the next
 * call, while the tokens are held in a member of this object.
 */
#include "service/Accounts.h"

#include "service/Disk.h"
#include "service/Failure.h"

#include <QJsonArray>

#include <sodium.h>

namespace tavelo::service {
namespace {

constexpr qsizetype TOKEN_BYTES = 24;

// The 24 random bytes become 48 hexadecimal digits.
QString randomToken() {
    QByteArray bytes(TOKEN_BYTES, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

Accounts::Accounts(const QString& libraryFolder) : _file(libraryFolder + "/accounts.json") {
    // Must come before the other libsodium calls. A repeated call returns 1, so only a negative
    // result is a failure.
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
}

QString Accounts::signIn(const QString& username, const QByteArray& password) {
    // An unknown user gets an empty hash, which fails the check and leads to the same message as a
    // wrong password.
    const QByteArray hash = record(username).value("password_hash").toString().toLatin1();
    if (crypto_pwhash_str_verify(hash.constData(), password.constData(), size_t(password.size())) != 0)
        throw Failure{HttpStatus::Unauthorized, "The user name or the password is wrong."};
    return _usernameByToken.insert(randomToken(), username).key();
}

User Accounts::userOf(const QString& token) const {
    // A token whose account has since left the file is refused like an unknown one.
    const QJsonObject account = _usernameByToken.contains(token) ? record(_usernameByToken[token]) : QJsonObject();
    if (account.isEmpty())
        throw Failure{HttpStatus::Unauthorized, "The token is not valid."};
    return {
        .username = account["username"].toString(),
        .type = account["type"].toString(),
        .firstName = account["firstname"].toString(),
        .lastName = account["lastname"].toString(),
        .school = account["school"].toString(),
    };
}

// The first matching entry wins; an empty object means that there is none.
QJsonObject Accounts::record(const QString& username) const {
    for (const QJsonValue account : disk::readJson(_file).array()) {
        if (account[u"username"] == username)
            return account.toObject();
    }
    return {};
}

} // namespace tavelo::service
