#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "support/Publisher.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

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
        return result.value();
    }
};

TEST_F(Secrets, TheKeyLiesInTheKeychainOrInAFileOfTheOwnerAlone) {
    desktop.keychainOutcome = Desktop::KeychainOutcome::NoKeychain;
    write(items);
    EXPECT_EQ(read(), items);
    EXPECT_FALSE(readFile(sealedFile).contains("sesame"));
    EXPECT_EQ(QFile::permissions(keyFile), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    desktop.keychainOutcome = Desktop::KeychainOutcome::Stored;
    write(items);
    EXPECT_FALSE(QFile::exists(keyFile));
    EXPECT_EQ(read(), items);

    desktop.keychainOutcome = Desktop::KeychainOutcome::Denied;
    write({{"password", "another"}});
    EXPECT_EQ(QDir(folders.config).entryList(QDir::Files), QStringList());
}

TEST_F(Secrets, AStoreThatIsDamagedOrWithoutItsKeyIsEmpty) {
    write(items);
    const QByteArray sealed = readFile(sealedFile);
    QByteArray altered = sealed;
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

struct Http : Sandbox {
    static HttpReply fetch(const QString& url) {
        HttpRequest request;
        std::optional<HttpReply> result;
        request.get(url, [&](const HttpReply& reply) { result = reply; });
        waitFor([&] { return result.has_value(); });
        return result.value_or(HttpReply());
    }
};

TEST_F(Http, ACertificateThatNobodyVouchesForIsASecurityFailure) {
    ASSERT_EQ(
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc",
                                      "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                      path("key"), "-out", path("certificate")}),
        0);
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(readFile(path("certificate"))));
    identity.setPrivateKey(QSslKey(readFile(path("key")), QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    EXPECT_EQ(fetch(QString("https://127.0.0.1:%1/").arg(server.serverPort())).failure, HttpReply::Failure::Security);
}

TEST_F(Http, NoRedirectLeadsToALocalFileAndNoLogSeesAnAddress) {
    static QString log;
    static QMutex mutex;
    QLoggingCategory::setFilterRules("*=true");
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            const QMutexLocker lock(&mutex);
            log += line;
        });

    Publisher publisher(path("publisher"));
    publisher.proxy.answerRaw("moved",
                              "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    publisher.proxy.cutShort("cut");
    for (const char* request : {"/moved", "/cut", "/api/profile"})
        EXPECT_EQ(fetch(publisher.proxy.url() + request + "?token=sesame").failure, HttpReply::Failure::Io) << request;

    qInstallMessageHandler(usual);
    QLoggingCategory::setFilterRules({});
    EXPECT_TRUE(log.contains("A request has failed"));
    EXPECT_FALSE(log.contains("sesame"));
}

} // namespace
} // namespace tavelo::test
