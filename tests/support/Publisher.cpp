/*
 * Writes book packages into a library and runs the service that offers them, with a proxy in
 * front.
 */
#include "support/Publisher.h"

#include "filesystem/Encrypt.h"
#include "sample/Books.h"
#include "support/Sandbox.h"

namespace tavelo::test {

// `proxy` has to be initialised last: `start` uses the library and the service, and the port is
// known only once the service listens.
Publisher::Publisher(const QString& folder)
    : stateFolder(folder + "/state"), library(folder + "/library"), service(folder + "/library", stateFolder),
      proxy(start()) {}

void Publisher::publish(const QString& id, const QString& version) const {
    const QString package = library.packageFolder(id, version);
    sample::writeTinyBook(package, id, Encrypt::ENCRYPTION_KEY, version);
    // Version "1.1.0", for instance, gets two files that both contain "1.1.0".
    if (version != sample::FIRST_VERSION) {
        for (const char* file : {"/a.txt", "/files/b.txt"})
            EXPECT_TRUE(files::write(package + file, version.toUtf8()));
    }
    library.publish({.id = id, .title = "Book " + id}, version);
}

quint16 Publisher::start() {
    library.writeAccounts();
    EXPECT_TRUE(service.listen());
    return service.port();
}

} // namespace tavelo::test
