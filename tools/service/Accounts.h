// The users that accounts.json lists, and who of them is signed in. Tokens are kept in memory only.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace tavelo::service {

struct User {
    QString username;
    QString type;
    QString firstName;
    QString lastName;
    QString school;

    bool isTeacher() const { return type == "professor"; }
};

class Accounts {
public:
    explicit Accounts(const QString& libraryFolder);

    /// Gives a new token; the user's earlier ones stay valid.
    QString signIn(const QString& username, const QByteArray& password);
    User userOf(const QString& token) const;

private:
    /// Empty for an unknown user.
    QJsonObject record(const QString& username) const;

    QString _file;
    QHash<QString, QString> _usernameByToken;
};

} // namespace tavelo::service
