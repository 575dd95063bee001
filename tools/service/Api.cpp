/*
 * Matches a request's method and path against a table of routes, resolves the user where the route
 * asks for one, and lets the matched member build the reply. The captured parts of the path, the
 * token and the user travel together in one Call. The handlers look things up in the accounts, the
 * library and the explanations and turn them into JSON, a page or the path of a file. Refusals,
 * raised here or deeper down, are thrown as a Failure and pass through to the caller of answer.
 */
#include "service/Api.h"

#include "service/Pages.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSize>
#include <QUrl>

namespace tavelo::service {
namespace {

/// Explanations have no versions, but the reader looks for this one in their lists and addresses.
constexpr char EXPLANATION_VERSION[] = "1.0.0";
/// The reader fits the picture into this box, which leaves room for the popup's frame in a window of 1024 x 768.
constexpr QSize BANNER_BOX(720, 400);
constexpr char JPEG[] = "image/jpeg";
constexpr char BINARY[] = "application/octet-stream";

// For SignedIn, answer looks for a token and resolves its user before the handler runs. For
// Anybody, the Call's token and user stay empty.
enum class Access { Anybody, SignedIn };

/// In a pattern, {name} stands for one segment of the path and {name...} for all the rest.
QRegularExpression pathLike(QString pattern) {
    static const QRegularExpression rest(R"(\{(\w+)\.\.\.\})");
    static const QRegularExpression segment(R"(\{(\w+)\})");
    // "/api/book/content/{book}" becomes "/api/book/content/(?<book>[^/]+)". A segment needs at
    // least one character while the rest may be empty, so "/{name...}" also matches "/". Text
    // outside the braces is not escaped and acts as part of the expression.
    pattern.replace(rest, R"((?<\1>.*))").replace(segment, R"((?<\1>[^/]+))");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

Reply object(const QJsonObject& members) {
    return Reply::json(QJsonDocument(members));
}

Reply array(const QJsonArray& entries) {
    return Reply::json(QJsonDocument(entries));
}

// Converts there and back, so only the plain form of an int becomes a JSON number: "12" gives 12,
// while "012", "12a" and an empty id stay strings.
QJsonValue numberIfPossible(const QString& id) {
    return QString::number(id.toInt()) == id ? QJsonValue(id.toInt()) : QJsonValue(id);
}

/// Whole megabytes, like the figure that the reader shows beside it during a download.
QString sizeText(qint64 bytes) {
    constexpr double MEGABYTE = 1024 * 1024;
    // 1572864 bytes are 1.5 megabytes and give "2MB". 300000 bytes round to 0 and are raised to
    // "1MB".
    return QString("%1MB").arg(std::max(1, qRound(double(bytes) / MEGABYTE)));
}

// Counts up from file_1 until a number has neither field, so a gap ends the list: of files 1, 2
// and 4, the last is not read. No files at all give an empty list, which Explanations::add
// refuses.
QList<Attachment> attachmentsOf(const Form& form) {
    QList<Attachment> files;
    for (int number = 1;; ++number) {
        const QString name = QString("file_%1_name").arg(number);
        const QString binary = QString("file_%1_binary").arg(number);
        if (!form.has(name) && !form.has(binary))
            return files;
        // The strict option fails on a character outside the alphabet instead of skipping it, so a
        // damaged file is refused rather than stored with other bytes. A "+" must arrive as "%2B",
        // since Form turns a bare one into a space, which fails here.
        const auto bytes = QByteArray::fromBase64Encoding(form.bytes(binary), QByteArray::AbortOnBase64DecodingErrors);
        // An absent field reads as empty bytes, which decode without an error, so its presence is
        // tested too.
        if (!form.has(binary) || !bytes)
            throw Failure{HttpStatus::BadRequest, binary + " is missing or is not Base64."};
        // A missing name becomes an empty one, which Explanations::add refuses as not plain.
        files.append({form.text(name), *bytes});
    }
}

} // namespace

// What a handler knows of one request. The request is held by reference, so a Call must not
// outlive it.
struct Api::Call {
    const Request& request;
    QRegularExpressionMatch match;
    QString token = {};
    User user = {};

    // Gives an empty string for a name that the route's pattern lacks; answer relies on this to
    // tell whether the path carries a token.
    QString operator[](const char* name) const { return match.captured(name); }

    // Takes an unencoded path and keeps its slashes: "/a b/c" ends as "/a%20b/c". A path that is
    // already encoded would have its "%" encoded again.
    QString url(const QString& path) const { return request.origin + QUrl::toPercentEncoding(path, "/"); }
    /// The reader fetches these as they are, and takes a file's name from their end, so the token cannot be a query.
    QString fileUrl(const QString& path) const { return url("/files/" + token + path); }
};

// The library and the explanations share the state folder but use different names in it,
// downloaded.json and explanations.
Api::Api(const QString& libraryFolder, const QString& stateFolder, Releases releases)
    : _accounts(libraryFolder), _library(libraryFolder, stateFolder, releases), _explanations(stateFolder) {}

Reply Api::answer(const Request& request) {
    struct Route {
        Method method;
        QRegularExpression path;
        Access access;
        Reply (Api::*answer)(const Call&);
    };
    using enum Access;
    using enum Method;
    // The first match wins, so the pattern for pages, which takes any path that starts with a
    // slash, has to stay last. The table is built once, at the first request.
    static const Route ROUTES[] = {
        {Get, pathLike("/api/authenticate"), Anybody, &Api::authenticate},
        {Get, pathLike("/api/usertype"), SignedIn, &Api::userType},
        {Get, pathLike("/api/profile"), SignedIn, &Api::profile},
        {Get, pathLike("/api/banner"), SignedIn, &Api::banner},
        {Get, pathLike("/api/book/index"), SignedIn, &Api::bookIndex},
        {Get, pathLike("/api/book/content/{book}"), SignedIn, &Api::bookFiles},
        {Get, pathLike("/api/book/update/{book}"), SignedIn, &Api::bookFiles},
        {Get, pathLike("/api/explainations/{book}"), SignedIn, &Api::explanations},
        {Get, pathLike("/api/explainations/{id}/content"), SignedIn, &Api::explanationFiles},
        {Post, pathLike("/api/explainations/{id}/rate"), SignedIn, &Api::rate},
        {Post, pathLike("/api/explainations"), SignedIn, &Api::upload},
        {Get, pathLike("/files/{token}/books/{book}/{version}/{file...}"), SignedIn, &Api::bookFile},
        {Get, pathLike("/files/{token}/explanations/{id}/{version}/{file}"), SignedIn, &Api::explanationFile},
        {Get, pathLike("/pictures/covers/{book}"), Anybody, &Api::cover},
        {Get, pathLike("/pictures/banner"), Anybody, &Api::bannerImage},
        {Get, pathLike("/{name...}"), Anybody, &Api::page},
    };

    for (const Route& route : ROUTES) {
        Call call{request, route.path.match(request.path)};
        if (route.method != request.method || !call.match.hasMatch())
            continue;
        if (route.access == SignedIn) {
            // File addresses carry the token in their path, other requests in their query. It is
            // kept in the Call because fileUrl writes it into the addresses that a reply hands
            // out.
            call.token = call["token"].isEmpty() ? request.query.text("token") : call["token"];
            call.user = _accounts.userOf(call.token);
        }
        return (this->*route.answer)(call);
    }
    // Method and path must both match, so a Post to "/api/profile" ends here, while a Get of
    // "/unknown" goes to page.
    throw Failure{HttpStatus::NotFound, "There is no such request."};
}

Reply Api::authenticate(const Call& call) {
    const Form& query = call.request.query;
    // The password is passed on as bytes, because text would alter whatever is not valid UTF-8.
    return object({{"token", _accounts.signIn(query.text("username"), query.bytes("password"))}});
}

Reply Api::userType(const Call& call) {
    return object({{"type", call.user.type}});
}

Reply Api::profile(const Call& call) {
    return object({{"firstname", call.user.firstName}, {"lastname", call.user.lastName}});
}

Reply Api::banner(const Call& call) {
    // Without a picture the address is an empty string and the other members are still sent. The
    // picture's route is open to anybody, so its address needs no token.
    return object({{"image_url", _library.hasBanner() ? call.url("/pictures/banner") : QString()},
                   {"url", call.url("/news")},
                   {"width", QString("%1px").arg(BANNER_BOX.width())},
                   {"height", QString("%1px").arg(BANNER_BOX.height())}});
}

Reply Api::bannerImage(const Call&) {
    return {JPEG, Reply::File{_library.banner()}};
}

Reply Api::page(const Call& call) {
    return {"text/html; charset=utf-8", webPage(call["name"])};
}

// Taking the last version is sound because books() leaves out a book that has none. The size is
// added up from the files on disk at each call.
Reply Api::bookIndex(const Call& call) {
    QJsonArray books;
    for (const Book& book : _library.books()) {
        const QString cover = call.url("/pictures/covers/" + book.id);
        books << QJsonObject{{"id", numberIfPossible(book.id)},
                             {"title", book.title},
                             {"description", book.description},
                             {"editors", book.editors},
                             {"pages", book.pages},
                             {"total_size", sizeText(_library.size(book))},
                             {"last_version", book.versions.last()},
                             {"all_versions", QJsonArray::fromStringList(book.versions)},
                             {"small_photo_url", cover},
                             {"medium_photo_url", cover}};
    }
    return array(books);
}

// Serves both the content and the update request. The reply has one list per offered version: the
// first names all files, a later one only those that differ from the version before it.
Reply Api::bookFiles(const Call& call) {
    const Book book = _library.book(call["book"]);
    QJsonObject lists;
    for (const QString& version : book.versions) {
        QJsonArray files;
        for (const QString& file : _library.changedFiles(book, version)) {
            const QString localPath = '/' + book.id + '/' + version + '/' + file;
            files << QJsonObject{{"url", call.fileUrl("/books" + localPath)}, {"local_path", localPath}};
        }
        lists[version] = files;
    }
    return object(lists);
}

Reply Api::bookFile(const Call& call) {
    // Goes through fetch, since handing out a book's last file can release its further versions.
    return {BINARY, Reply::File{_library.fetch(_library.book(call["book"]), call["version"], call["file"])}};
}

Reply Api::cover(const Call& call) {
    return {JPEG, Reply::File{_library.cover(_library.book(call["book"]))}};
}

Reply Api::explanations(const Call& call) {
    // Looked up first, so that an unknown book gives NotFound and not an empty list.
    const Book book = _library.book(call["book"]);
    QJsonArray list;
    for (const Explanation& explanation : _explanations.all()) {
        if (explanation.bookId == book.id && explanation.isSharedWith(call.user)) {
            list << QJsonObject{{"id", explanation.id},
                                {"title", explanation.title},
                                {"description", explanation.description},
                                {"professor", explanation.authorName},
                                {"school", explanation.school}};
        }
    }
    return array(list);
}

Reply Api::explanationFiles(const Call& call) {
    // An id that is not a number reads as 0, which is never given out, so find answers NotFound.
    const Explanation explanation = _explanations.find(call["id"].toInt(), call.user);
    const QString folder = QString("/explanations/%1/%2/").arg(explanation.id).arg(EXPLANATION_VERSION);
    QJsonArray files;
    for (const QString& name : explanation.fileNames)
        files << QJsonObject{{"url", call.fileUrl(folder + name)}};
    return object({{EXPLANATION_VERSION, files}});
}

Reply Api::explanationFile(const Call& call) {
    // find is called for its check of the sharing; file looks at the path alone.
    const int id = _explanations.find(call["id"].toInt(), call.user).id;
    return {BINARY, Reply::File{_explanations.file(id, call["file"])}};
}

Reply Api::rate(const Call& call) {
    const int id = _explanations.find(call["id"].toInt(), call.user).id;
    // Missing or unreadable stars become 0, which Explanations::rate refuses.
    const int stars = call.request.body.text("stars").toInt();
    _explanations.rate(id, call.user.username, stars);
    return object({{"id", id}, {"stars", stars}});
}

Reply Api::upload(const Call& call) {
    if (!call.user.isTeacher())
        throw Failure{HttpStatus::Forbidden, "Only teachers share explanations."};
    const Form& form = call.request.body;
    // Without this test a missing field would look like an unknown book and give NotFound.
    if (!form.has("book_id"))
        throw Failure{HttpStatus::BadRequest, "book_id is missing."};
    // An unknown book fails here, before anything is stored. The author's name and school come
    // from the signed-in user, not from the form. The id and the file names are left to add.
    const Explanation explanation{
        .bookId = _library.book(form.text("book_id")).id,
        .title = form.text("title"),
        .description = form.text("description"),
        .sharing = sharingNamed(form.text("sharing")),
        .author = call.user.username,
        .authorName = call.user.firstName + ' ' + call.user.lastName,
        .school = call.user.school,
    };
    return object({{"id", _explanations.add(explanation, attachmentsOf(form))}});
}

} // namespace tavelo::service
