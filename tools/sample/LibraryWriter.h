// Writes the folder that the local service serves, for the sample library and for tests:
//
//   accounts.json           [{username, password_hash, type, firstname, lastname, school}]
//   library.json            [{id, title, description, editors, pages, versions}]; `pages` is that of the last version
//   banner.jpg              optional
//   books/<id>/cover.jpg    not scrambled, of the last version
//   books/<id>/<version>/   a complete package
//
// A service may be running over the folder meanwhile. Failures are thrown as a std::runtime_error.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace tavelo::sample {

struct Account {
    QString username;
    QString password;
    /// "professor", "student" or "reader".
    QString type = "reader";
    QString firstName = {};
    QString lastName = {};
    QString school = {};
};

/// "teacher", "pupil" of the same school, and "reader" of none, as content/library.xml lists them.
QList<Account> sampleAccounts();

/// A small picture of one colour, where any cover or banner will do.
QImage plainPicture(const QColor& colour = Qt::darkCyan);

/// What the shelf shows of a book.
struct Listing {
    QString id;
    QString title = "Tiny Book";
    QString description = "A book for tests";
    QString editors = "Test Author";
    int pages = 8;
    QImage cover = plainPicture();
};

class LibraryWriter {
public:
    explicit LibraryWriter(QString folder) : _folder(std::move(folder)) {}

    /// Replaces all accounts.
    void writeAccounts(const QList<Account>& accounts = sampleAccounts()) const;
    void writeBanner(const QImage& picture = plainPicture()) const;

    /// Where a package belongs. It may be written and changed at leisure until it is published.
    QString packageFolder(const QString& id, const QString& version) const;
    /// Lists the version as the book's newest. A new book goes to the end of the shelf.
    void publish(const Listing& listing, const QString& version) const;
    /// Writes the package with `writeTinyBook`, and publishes it. Two such versions differ in "book.xml" alone.
    void publishTinyBook(const Listing& listing, const QString& version, const QByteArray& key) const;

private:
    void replace(const QString& name, const QByteArray& bytes) const;

    QString _folder;
};

} // namespace tavelo::sample
