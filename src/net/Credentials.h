// What a user signs in with, and what the secret store keeps of the last successful sign-in.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace tavelo {

struct Credentials {
    QString user{};
    QString password{};
    bool saveCredentials = false;

    /// Gives nothing where nobody has signed in yet. Without `saveCredentials` the two texts are empty.
    static void readStored(QObject* owner, std::function<void(const std::optional<Credentials>&)> done);
    /// Keeps the choice, and the two texts only if it says so.
    void store() const;
};

} // namespace tavelo
