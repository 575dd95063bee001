// The protocol of docs/protocol.md: which request leads where, who may make it, and the form of its reply.
#pragma once

#include "service/Accounts.h"
#include "service/Explanations.h"
#include "service/Library.h"
#include "service/Messages.h"

namespace tavelo::service {

class Api {
public:
    Api(const QString& libraryFolder, const QString& stateFolder, Releases releases);

    /// Throws a Failure for whatever it refuses.
    Reply answer(const Request& request);

private:
    struct Call;

    Reply authenticate(const Call& call);
    Reply userType(const Call& call);
    Reply profile(const Call& call);
    Reply banner(const Call& call);
    Reply bannerImage(const Call& call);
    Reply page(const Call& call);

    Reply bookIndex(const Call& call);
    Reply bookFiles(const Call& call);
    Reply bookFile(const Call& call);
    Reply cover(const Call& call);

    Reply explanations(const Call& call);
    Reply explanationFiles(const Call& call);
    Reply explanationFile(const Call& call);
    Reply rate(const Call& call);
    Reply upload(const Call& call);

    Accounts _accounts;
    Library _library;
    Explanations _explanations;
};

} // namespace tavelo::service
