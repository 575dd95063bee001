#include "filesystem/ShelfFiles.h"

#include "filesystem/BookPackage.h"
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "utils/XmlElement.h"

#include <QCollator>
#include <QDir>
#include <QXmlStreamWriter>

namespace tavelo {
namespace {

constexpr QLatin1String USER_FILE{"/user.xml"};
constexpr QLatin1String BOOKS_FILE{"/books.xml"};

QString shelfFolder(const QString& user) {
    return Runtime::current().folders().storage + '/' + FileBrowser::userFolderName(user);
}

template <class WriteChildren>
Status writeDocument(const QString& file, const QString& root, WriteChildren writeChildren) {
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(root);
    writeChildren(xml);
    xml.writeEndElement();
    return files::write(file, Encrypt::encodeByteArray(text.toUtf8()));
}

} // namespace

bool hasShelfFolder(const QString& user) {
    return QDir(shelfFolder(user)).exists();
}

std::optional<UserProfile> UserProfile::read(const QString& user) {
    const Result<XmlElement> root = XmlElement::readEncrypted(shelfFolder(user) + USER_FILE);
    if (!root || !root->child("userType") || !root->child("userName"))
        return std::nullopt;
    return UserProfile{root->child("userType").text(), root->child("userName").text()};
}

Status UserProfile::write(const QString& user) const {
    return writeDocument(shelfFolder(user) + USER_FILE, "user", [this](QXmlStreamWriter& xml) {
        xml.writeTextElement("userType", userType);
        xml.writeTextElement("userName", userName);
    });
}

BooksFile::BooksFile(const QString& user) : _file(shelfFolder(user) + BOOKS_FILE) {
    if (const Result<XmlElement> root = XmlElement::readEncrypted(_file)) {
        for (const XmlElement& book : root->children("book"))
            _entries.append({book.attribute("id"), book.attribute("downloaded") == "true", book.attribute("title")});
    } else if (!QFile::exists(_file)) {
        traceFailure("Cannot make the list of books", files::write(_file, Encrypt::encodeByteArray("<books />")));
    } else {
        // Which books the user has deleted is lost with the file, but the packages on the device still tell which
        // are whole, and an empty offline shelf would strand the user.
        qCWarning(trace).noquote() << _file << "is damaged -" << root.error().message;
        _isDamaged = true;
        _entries = completePackages();
        traceFailure("Cannot store the list of books", write());
    }
}

const BooksFile::Entry& BooksFile::list(const QString& id, const QString& title) {
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    if (entry == _entries.end())
        return _entries.emplace_back(Entry{id, false, title});
    entry->title = title;
    return *entry;
}

void BooksFile::setDownloaded(const QString& id, bool downloaded) {
    for (Entry& entry : _entries) {
        if (entry.id == id)
            entry.downloaded = downloaded;
    }
}

QList<BooksFile::Entry> BooksFile::completePackages() {
    QStringList ids = QDir(BookPackage::booksFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numbers;
    numbers.setNumericMode(true);
    std::ranges::sort(ids, numbers);
    QList<Entry> entries;
    for (const QString& id : ids) {
        const BookPackage package(id);
        if (files::isPlainName(id) && package.isComplete())
            entries.append({id, true, package.title()});
    }
    return entries;
}

Status BooksFile::write() {
    if (_isDamaged && QFile::exists(_file)) {
        if (Status moved = files::keepAside(_file); !moved)
            return moved;
    }
    _isDamaged = false;
    return writeDocument(_file, "books", [this](QXmlStreamWriter& xml) {
        for (const Entry& entry : _entries) {
            xml.writeEmptyElement("book");
            xml.writeAttribute("id", entry.id);
            xml.writeAttribute("downloaded", entry.downloaded ? "true" : "false");
            xml.writeAttribute("title", entry.title);
        }
    });
}

} // namespace tavelo
