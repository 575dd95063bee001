// The explanations that teachers have uploaded, and their ratings. All of it is in the state folder and nothing in
// memory, so a second object over the same folder shows what a running service holds.
#pragma once

#include "service/Accounts.h"

#include <QMap>
#include <QStringList>

namespace tavelo::service {

enum class Sharing { Me, School, All };

/// From "me", "school" or "all".
Sharing sharingNamed(const QString& name);

struct Explanation {
    int id = 0;
    QString bookId;
    QString title;
    QString description;
    Sharing sharing = Sharing::Me;
    /// The user name, the full name and the school of the author, as they were at the upload.
    QString author;
    QString authorName;
    QString school;
    /// In the order of the upload.
    QStringList fileNames = {};

    bool isSharedWith(const User& user) const;
};

struct Attachment {
    QString name;
    QByteArray bytes;
};

class Explanations {
public:
    explicit Explanations(const QString& stateFolder) : _folder(stateFolder + "/explanations") {}

    /// Stores all of it or nothing, and gives the new id. Of several files with one name, the first is kept.
    int add(Explanation explanation, const QList<Attachment>& files);

    /// Oldest first.
    QList<Explanation> all() const;
    /// One that is not shared with the user is not found.
    Explanation find(int id, const User& user) const;
    QString file(int id, const QString& name) const;

    /// Replaces the user's earlier rating.
    void rate(int id, const QString& username, int stars);
    /// The stars by user name.
    QMap<QString, int> ratings(int id) const;

private:
    QList<int> ids() const;
    Explanation read(int id) const;
    QString folderOf(int id) const { return _folder + '/' + QString::number(id); }

    QString _folder;
};

} // namespace tavelo::service
