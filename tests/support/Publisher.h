// The publisher's side of a test: a library that starts without books, the real service over it on a free port, and a
// proxy before that.
#pragma once

#include "sample/LibraryWriter.h"
#include "service/Service.h"
#include "support/Proxy.h"

namespace tavelo::test {

class Publisher {
public:
    /// It keeps its files under `folder`.
    explicit Publisher(const QString& folder);

    /// The sample accounts' passwords follow from their names.
    static QString passwordOf(const QString& user) { return user + "123"; }

    /// Publishes the tiny book as "Book <id>". Every version after the first also brings the files "a.txt" and
    /// "files/b.txt", which hold its number.
    void publish(const QString& id, const QString& version = "1.0.0") const;

    const QString stateFolder;
    sample::LibraryWriter library;
    service::Service service;
    Proxy proxy;

private:
    quint16 start();
};

} // namespace tavelo::test
