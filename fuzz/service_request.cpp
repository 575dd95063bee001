// The local service's answer to one request, without a socket. The input's first line is the method, the second the
// path, the third the query, and the rest the body; "TOKEN" in the query or path stands for a teacher's valid token.
// Whatever file the service hands out must lie inside its library or its state folder.
#include "FuzzSupport.h"

#include "service/Api.h"

#include <QDir>

#include <cstdlib>

using namespace tavelo;
using namespace tavelo::service;

namespace {

/// The sample library, which scripts/fuzz names. It is only ever read.
QString libraryFolder() {
    const QByteArray folder = qgetenv("TAVELO_FUZZ_LIBRARY");
    fuzz::require(!folder.isEmpty() && QDir(folder).exists("library.json"),
                  "TAVELO_FUZZ_LIBRARY names a library folder");
    return QDir(folder).canonicalPath();
}

bool isInside(const QString& path, const QString& folder) {
    return QFileInfo(path).canonicalFilePath().startsWith(QDir(folder).canonicalPath() + '/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString state = fuzz::environment().storage + "/service";
    static const QString library = libraryFolder();
    static Api api(library, state, Releases::AfterFirstDownload);
    static const QString token = [] {
        const Reply reply = api.answer({Method::Get, "http://127.0.0.1", "/api/authenticate",
                                        Form("username=teacher&password=teacher123"), Form({})});
        return QJsonDocument::fromJson(std::get<QByteArray>(reply.body))["token"].toString();
    }();
    fuzz::empty(state);

    const QList<QByteArray> lines = fuzz::bytesOf(data, size).split('\n');
    const auto line = [&](qsizetype index) { return lines.value(index).replace("TOKEN", token.toUtf8()); };
    const QByteArray method = line(0);
    const QByteArray body =
        lines.size() > 3 ? fuzz::bytesOf(data, size).sliced(lines[0].size() + lines[1].size() + lines[2].size() + 3)
                         : QByteArray();
    const Request request{
        .method = method == "GET"    ? Method::Get
                  : method == "POST" ? Method::Post
                                     : Method::Other,
        .origin = "http://127.0.0.1:8750",
        .path = QString::fromUtf8(line(1)),
        .query = Form(line(2)),
        .body = Form(body),
    };
    try {
        const Reply reply = api.answer(request);
        if (const auto* file = std::get_if<Reply::File>(&reply.body))
            fuzz::require(isInside(file->path, library) || isInside(file->path, state),
                          "the service hands out only its own files");
    } catch (const Failure&) {
    }
    return 0;
}
