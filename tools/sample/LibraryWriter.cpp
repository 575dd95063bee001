/*
 * Keeps the folder's lists and pictures up to date while a service may be reading them. Accounts,
 * banner, covers and the list of books all go through `replace`, which swaps a finished file into
 * place. Packages are written straight into their folder, since readers learn of them only when
 * `publish` adds the version to library.json. The writer holds nothing but the folder's path, so
 * the state carried from one `publish` to the next is library.json itself.
 */
#include "sample/LibraryWriter.h"

#include "sample/Books.h"
#include "sample/Node.h"
#include "sample/Support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <sodium.h>

namespace tavelo::sample {
namespace {

/// Far cheaper than real passwords would deserve: these are published, and every test signs in.
QString hashOf(const QString& password) {
    constexpr unsigned PASSES = 2;
    constexpr size_t MEMORY_BYTES = 4 * 1024 * 1024;
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // `sodium_init` returns 1 when the library is already set up, so only a negative result is a
    // failure. The hash carries its own random salt, so accounts.json differs from run to run even
    // for equal passwords.
    if (sodium_init() < 0 || crypto_pwhash_str(hash, bytes.data(), size_t(bytes.size()), PASSES, MEMORY_BYTES) != 0)
        throw Error("cannot hash a password");
    return hash;
}

} // namespace

QList<Account> sampleAccounts() {
    QList<Account> accounts;
    for (const Node& node : Node::read("library.xml").children) {
        if (node.name == "account") {
            // The values fill the fields of Account by position, so their order here must follow
            // the struct.
            accounts.append({node["username"], node["password"], node["type"], node["firstname"], node["lastname"],
                             node["school"]});
        }
    }
    return accounts;
}

QImage plainPicture(const QColor& colour) {
    constexpr QSize SIZE(48, 64);
    QImage picture(SIZE, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void LibraryWriter::writeAccounts(const QList<Account>& accounts) const {
    QJsonArray records;
    for (const Account& account : accounts) {
        records << QJsonObject{{"username", account.username}, {"password_hash", hashOf(account.password)},
                               {"type", account.type},         {"firstname", account.firstName},
                               {"lastname", account.lastName}, {"school", account.school}};
    }
    replace("accounts.json", QJsonDocument(records).toJson());
}

void LibraryWriter::writeBanner(const QImage& picture) const {
    replace("banner.jpg", encodeImage(picture));
}

QString LibraryWriter::packageFolder(const QString& id, const QString& version) const {
    return _folder + "/books/" + id + '/' + version;
}

void LibraryWriter::publish(const Listing& listing, const QString& version) const {
    const QString file = _folder + "/library.json";
    // The list is read, changed and written back as a whole, so calls for one folder must come one
    // after another. The first call finds no file and starts an empty list.
    QJsonArray books = QFile::exists(file) ? QJsonDocument::fromJson(readFile(file)).array() : QJsonArray();
    qsizetype index = 0;
    while (index < books.size() && books.at(index)[u"id"] != listing.id)
        ++index;
    // A new book gets an empty entry, so that the steps below serve both cases; its `versions`
    // then reads as an empty array.
    if (index == books.size())
        books << QJsonObject();

    QJsonArray versions = books.at(index)[u"versions"].toArray();
    if (!versions.contains(version))
        versions << version;
    // Only `versions` is carried over from the old entry; the other fields are those of the latest
    // call.
    books[index] =
        QJsonObject{{"id", listing.id},           {"title", listing.title}, {"description", listing.description},
                    {"editors", listing.editors}, {"pages", listing.pages}, {"versions", versions}};
    // The cover comes first, so that a book in the list has its cover in place.
    replace("books/" + listing.id + "/cover.jpg", encodeImage(listing.cover));
    replace("library.json", QJsonDocument(books).toJson());
}

void LibraryWriter::publishTinyBook(const Listing& listing, const QString& version, const QByteArray& key) const {
    writeTinyBook(packageFolder(listing.id, version), listing.id, key, version);
    publish(listing, version);
}

/// A service on another thread never sees half a file.
void LibraryWriter::replace(const QString& name, const QByteArray& bytes) const {
    // The draft lies beside its target, so the rename stays within one folder and replaces the old
    // file in one step. If it fails, it throws a filesystem_error, which is a std::runtime_error
    // too.
    const QString path = _folder + '/' + name;
    const QString draft = path + ".draft";
    writeFile(draft, bytes);
    std::filesystem::rename(draft.toStdString(), path.toStdString());
}

} // namespace tavelo::sample
