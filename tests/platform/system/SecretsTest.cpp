/*
 * Checks that secrets survive from one run to the next while their key lies in the keychain or a
 * file, and that a damaged or keyless store reads as empty. Each write() and read() makes its own
 * SecretStore, so what they share is the config folder and the test desktop's keychain.
 */
#include "platform/system/SecretStore.h"
#include "support/Sandbox.h"

#include <QDir>

namespace tavelo::test {
namespace {

struct Secrets : Sandbox {
    const SecretStore::Items items{{"password", "open sesame"}};
    const QString sealedFile = folders.config + "/secrets.sealed";
    const QString keyFile = folders.config + "/secrets.key";

    void write(const SecretStore::Items& newItems) { SecretStore(folders.config, desktop).write(newItems); }

    /// As the next run would.
    SecretStore::Items read() {
        SecretStore store(folders.config, desktop);
        std::optional<SecretStore::Items> result;
        store.read(&store, [&](const SecretStore::Items& read) { result = read; });
        // Throws if the callback hasn't run yet, so read() has to answer before it returns.
        return result.value();
    }
};

TEST_F(Secrets, TheKeyLiesInTheKeychainOrInAFileOfTheOwnerAlone) {
    desktop.keychainOutcome = Desktop::KeychainOutcome::NoKeychain;
    write(items);
    EXPECT_EQ(read(), items);
    EXPECT_FALSE(readFile(sealedFile).contains("sesame"));
    // On Unix Qt reports the owner's rights a second time as those of the current user.
    EXPECT_EQ(QFile::permissions(keyFile), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    desktop.keychainOutcome = Desktop::KeychainOutcome::Stored;
    write(items);
    // Once the keychain has taken the key, the copy in the file must go.
    EXPECT_FALSE(QFile::exists(keyFile));
    EXPECT_EQ(read(), items);

    desktop.keychainOutcome = Desktop::KeychainOutcome::Denied;
    write({{"password", "another"}});
    // With no place for the key nothing is kept, and the earlier sealed file goes too.
    EXPECT_EQ(QDir(folders.config).entryList(QDir::Files), QStringList());
}

TEST_F(Secrets, AStoreThatIsDamagedOrWithoutItsKeyIsEmpty) {
    write(items);
    const QByteArray sealed = readFile(sealedFile);
    QByteArray altered = sealed;
    // Flips a single bit, which is enough to make the store unreadable.
    altered.back() = char(altered.back() ^ 1);
    for (const QByteArray& damaged : {altered, sealed.first(10), QByteArray()}) {
        writeFile(sealedFile, damaged);
        EXPECT_TRUE(read().isEmpty());
    }
    writeFile(sealedFile, sealed);
    EXPECT_EQ(read(), items);
    desktop.keychain.clear();
    EXPECT_TRUE(read().isEmpty());
}

} // namespace
} // namespace tavelo::test
