// The part of the desktop that is reached over the session bus: the keychain and the screen saver. Either may be
// missing, and neither is ever waited for.

#include "platform/system/Desktop.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace tavelo {
namespace {

/// Long enough to unlock a keychain by hand. One that does not answer at all would never end its job.
constexpr std::chrono::seconds KEYCHAIN_TIME_LIMIT{30};

/// Gives `done` the job once it has ended, or null when the time is up.
template <class Job, class Done>
void runKeychainJob(std::unique_ptr<Job> job, const QString& name, Done done) {
    auto* limit = new QTimer(job.get());
    const auto finish = [limit, job = job.get(), done = std::move(done)](const Job* ended) {
        limit->stop();
        job->disconnect(limit);
        done(ended);
    };
    QObject::connect(job.get(), &Job::finished, limit, [finish, job = job.get()] { finish(job); });
    limit->callOnTimeout([finish] { finish(nullptr); });
    limit->start(KEYCHAIN_TIME_LIMIT);

    job->setKey(name);
    // It deletes itself when it ends. Until then the keychain's library holds a pointer to it.
    job.release()->start();
}

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments) {
    constexpr auto NAME = "org.freedesktop.ScreenSaver";
    QDBusMessage call = QDBusMessage::createMethodCall(NAME, "/org/freedesktop/ScreenSaver", NAME, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

/// Holds the screen saver off for as long as it lives.
class Inhibition : public QObject {
public:
    ~Inhibition() override {
        // The cookie that ends it may still be on its way.
        auto* watcher = new QDBusPendingCallWatcher(_cookie, qApp);
        connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, cookie = _cookie] {
            if (cookie.isValid())
                callScreenSaver("UnInhibit", {cookie.value()});
            watcher->deleteLater();
        });
    }

private:
    const QDBusPendingReply<uint> _cookie =
        callScreenSaver("Inhibit", {QGuiApplication::applicationDisplayName(), "Downloading"});
};

} // namespace

void Desktop::readFromKeychain(const QString& name, std::function<void(const QByteArray&)> done) {
    runKeychainJob(std::make_unique<QKeychain::ReadPasswordJob>(QCoreApplication::applicationName()), name,
                   [done = std::move(done)](const QKeychain::ReadPasswordJob* job) {
                       done(job && job->error() == QKeychain::NoError ? job->binaryData() : QByteArray());
                   });
}

void Desktop::writeToKeychain(const QString& name, const QByteArray& secret,
                              std::function<void(KeychainOutcome)> done) {
    auto job = std::make_unique<QKeychain::WritePasswordJob>(QCoreApplication::applicationName());
    job->setBinaryData(secret);
    runKeychainJob(std::move(job), name, [done = std::move(done)](const QKeychain::Job* job) {
        const QKeychain::Error error = job ? job->error() : QKeychain::NoBackendAvailable;
        if (error == QKeychain::NoError)
            done(KeychainOutcome::Stored);
        else
            done(error == QKeychain::AccessDeniedByUser ? KeychainOutcome::Denied : KeychainOutcome::NoKeychain);
    });
}

void Desktop::setIdleMode(IdleMode mode) {
    if (mode == IdleMode::Normal)
        _inhibition.reset();
    else if (!_inhibition)
        _inhibition = std::make_unique<Inhibition>();
}

} // namespace tavelo
