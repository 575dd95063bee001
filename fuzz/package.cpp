// A whole book package as the model opens it, and a search in its text. The input holds the unscrambled files,
// separated by NUL bytes, in this order: the description, the outline, the page count and the text of the first pages.
#include "FuzzSupport.h"

#include "filesystem/Encrypt.h"
#include "model/TaveloModel.h"
#include "utils/Global.h"

#include <QDir>
#include <QFile>

using namespace tavelo;

namespace {

constexpr int MAX_PAGE_FILES = 4;

void put(const QString& path, const QByteArray& plain) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    fuzz::require(file.open(QIODevice::WriteOnly), "the sandbox can be written");
    file.write(Encrypt::encodeByteArray(plain));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString book = fuzz::environment().storage + "/books/1";
    fuzz::empty(fuzz::environment().storage);

    const QList<QByteArray> parts = fuzz::bytesOf(data, size).split('\0');
    QStringList files = {"book.xml", "outlineLinkLanguage.xml", "files/search/bookText.xml"};
    for (int page = 1; page <= MAX_PAGE_FILES; ++page)
        files.append(QString("files/search/search%1.xml").arg(page));
    for (qsizetype part = 0; part < std::min(parts.size(), files.size()); ++part)
        put(book + '/' + files[part], parts[part]);

    Global::BOOK_USER = "pupil";
    TaveloModel model;
    if (!model.readBook("books/1"))
        return 0;
    for (const QString& word : {"a", "ë", "ab", "E"}) {
        model.search(word);
        for (const SearchItem& hit : Global::search->items())
            fuzz::require(hit.description.contains(word, Qt::CaseInsensitive), "a found word holds what was sought");
    }
    return 0;
}
