/*
 * Fills a storage folder with tiny scrambled books and opens them, each through a model of its
 * own.
 */
#include "support/ModelTest.h"

#include "filesystem/Encrypt.h"
#include "sample/Books.h"

namespace tavelo::test {

ModelTest::ModelTest() {
    Global::BOOK_USER = "ana";
    installTinyBook("7");
}

void ModelTest::installTinyBook(const QString& id) const {
    sample::writeTinyBook(inStorage("books/" + id), id, Encrypt::ENCRYPTION_KEY);
}

void ModelTest::writePackageFile(const QString& name, const QString& text) const {
    writeFile(inStorage("books/7/" + name), Encrypt::encodeByteArray(text.toUtf8()));
}

Status ModelTest::open(const QString& id) {
    // The new model takes the place of `model` only after its book has been read, so a failed open
    // leaves the earlier one.
    auto next = std::make_unique<TaveloModel>();
    Status opened = next->readBook("books/" + id);
    if (opened)
        model = std::move(next);
    return opened;
}

} // namespace tavelo::test
