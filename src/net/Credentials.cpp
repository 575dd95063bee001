/*
 * Keeps the last sign-in in the secret store as a one-byte choice and, only when that choice is
 * yes, the user and password as UTF-8.
 */
#include "net/Credentials.h"

#include "platform/system/Runtime.h"

namespace tavelo {
namespace {

constexpr auto SAVE = "save";
constexpr auto USER = "user";
constexpr auto PASSWORD = "password";

} // namespace

void Credentials::readStored(QObject* owner, std::function<void(const std::optional<Credentials>&)> done) {
    Runtime::current().secrets().read(owner, [done = std::move(done)](const SecretStore::Items& items) {
        const QByteArray save = items.value(SAVE);
        // A missing entry reads as empty, so no earlier sign-in stays distinct from a stored "no",
        // which is one zero byte.
        if (save.isEmpty())
            done(std::nullopt);
        else
            done(Credentials{QString::fromUtf8(items[USER]), QString::fromUtf8(items[PASSWORD]), save.front() != 0});
    });
}

void Credentials::store() const {
    SecretStore::Items items{{SAVE, QByteArray(1, char(saveCredentials))}};
    if (saveCredentials) {
        items[USER] = user.toUtf8();
        items[PASSWORD] = password.toUtf8();
    }
    Runtime::current().secrets().write(items);
}

} // namespace tavelo
