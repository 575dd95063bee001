/*
 * Sends the service's requests and turns their replies into events. Requests for data go through
 * `request`, which does nothing without a token, and end in `report`, which parses the body, tests
 * it with the caller's expectation and dispatches either the result or a failure. `login` has to
 * succeed first, because it sets the token that goes into the later addresses, and `logout` clears
 * it. Transfers are handed to the downloader, whose events are dispatched again from here.
 */
#include "net/TaveloConnection.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "net/Book.h"
#include "platform/system/Trace.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelo {
namespace {

/// The service spells it so.
const QByteArray EXPLANATIONS = "/api/explainations";

// A slash in the id is encoded too, so "a/b" gives "/a%2Fb" and stays a single part of the path.
QByteArray segment(const QString& id) {
    return '/' + QUrl::toPercentEncoding(id);
}

bool isList(const QJsonValue& reply) {
    return reply.isArray();
}

bool isRecord(const QJsonValue& reply) {
    return reply.isObject();
}

} // namespace

QJsonValue TaveloConnection::parseReply(const QByteArray& body) {
    // Qt reads a bare number or text only inside a list.
    constexpr QByteArrayView BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // The mark has to go before the brackets are added, since behind a "[" it would make the whole
    // text invalid JSON.
    const QByteArray bare = body.startsWith(BYTE_ORDER_MARK) ? body.sliced(BYTE_ORDER_MARK.size()) : body;
    const QJsonArray values = QJsonDocument::fromJson('[' + bare + ']').array();
    // An empty body becomes "[]" and a body of "1,2" becomes two values, so both give Undefined,
    // as does a text that does not parse.
    return values.size() == 1 ? values.first() : QJsonValue::Undefined;
}

TaveloConnection::TaveloConnection(QString host, std::chrono::milliseconds checkSilence, qsizetype maxListedBooks)
    : HOST(std::move(host)), _checkSilence(checkSilence), _maxListedBooks(maxListedBooks) {
    // A downloader event whose type is not in this list does not reach the listeners of this
    // client, so a new type has to be added here.
    for (const EventType type :
         {TaveloEvent::NET_BOOK_PROGRESS, TaveloEvent::NET_BOOK_COMPLETE, TaveloEvent::NET_BOOK_UPDATE_COMPLETE,
          TaveloEvent::NET_COVER_DOWNLOADED, TaveloEvent::NET_COVER_FAILED,
          TaveloEvent::NET_GET_EXPLANATIONS_CONTENT_COMPLETE, TaveloEvent::NET_IO_ERROR,
          TaveloEvent::NET_SECURITY_ERROR, TaveloEvent::NET_DISK_ERROR})
        _downloader.addEventListener(type, this, &TaveloConnection::dispatchEvent);
}

void TaveloConnection::checkInternetConnection() {
    _request.get(
        QUrl(HOST),
        [this](const HttpReply& reply) {
            // Only the failure counts and the body is not looked at, so a network's own login page
            // passes as a connection.
            dispatchEvent(TaveloEvent(reply.failure ? TaveloEvent::NET_CONNECTION_NOT_AVAILABLE
                                                    : TaveloEvent::NET_CONNECTION_AVAILABLE));
        },
        _checkSilence);
}

void TaveloConnection::login(const Credentials& credentials) {
    const FormFields query{{"username", credentials.user.toUtf8()}, {"password", credentials.password.toUtf8()}};
    _request.get(address("/api/authenticate", query), [this, credentials](const HttpReply& reply) {
        // The service answers a wrong name or password with a status of the 400s, and a right one with its JSON.
        // Anything else, from a lost connection or a service that is down to the login page that a school network
        // sends in the service's place, says nothing about the password.
        const QJsonValue json = parseReply(reply.body);
        // A refusal arrives as a failure with a status: 401 / 100 is 4 and goes on to the token
        // test, while 503 / 100 is 5 and ends as a failed request.
        const bool hasAnswered = reply.failure ? reply.status / 100 == 4 : json.isObject();
        if (!hasAnswered)
            return dispatchEvent(TaveloEvent(eventFor(reply.failure.value_or(HttpReply::Failure::Io))));
        const QString token = textOf(json["token"]);
        if (token.isEmpty())
            return dispatchEvent(TaveloEvent(TaveloEvent::NET_INVALID_LOGIN));
        // The token is set before the event goes out, so a listener can send its first request
        // from within its handler.
        _token = token.toUtf8();
        credentials.store();
        dispatchEvent(TaveloEvent(TaveloEvent::NET_AUTHENTICATED));
    });
}

void TaveloConnection::logout() {
    // What is still on its way was meant for the user who is leaving.
    _request.abort();
    // A book transfer or a rating under way is not cancelled here; its address was built while the
    // token was still set.
    cancelExplanations();
    _token.clear();
}

void TaveloConnection::requestUserType() {
    request("/api/usertype", TaveloEvent::NET_GET_USER_TYPE,
            [](const QJsonValue& reply) { return reply["type"].isString(); });
}

void TaveloConnection::requestUserProfile() {
    // A reply that is not an object gives Undefined here and fails, while a `firstname` of null
    // passes.
    request("/api/profile", TaveloEvent::NET_GET_USER_PROFILE,
            [](const QJsonValue& reply) { return !reply["firstname"].isUndefined(); });
}

void TaveloConnection::requestAvailableBooks() {
    request("/api/book/index", TaveloEvent::NET_GET_AVAILABLE_BOOKS, [this](const QJsonValue& reply) {
        // A tile for each would take more memory than a school's computer has.
        const qsizetype count = reply.toArray().size();
        if (count > _maxListedBooks)
            qCWarning(trace) << "The service lists" << count << "books, more than the" << _maxListedBooks
                             << "that a shelf takes";
        // A reply that is not a list counts as 0 and would pass the limit, hence the separate
        // test. A list of exactly the limit is accepted.
        return reply.isArray() && count <= _maxListedBooks;
    });
}

void TaveloConnection::getExplanationsInfoBanner() {
    request("/api/banner", TaveloEvent::NET_GET_EXPLANATIONS_INFO_BANNER, isRecord);
}

void TaveloConnection::getExplanationsForBook(const QString& id) {
    request(EXPLANATIONS + segment(id), TaveloEvent::NET_GET_EXPLANATIONS, isList);
}

void TaveloConnection::getExplanationsContent(const QString& id) {
    request(EXPLANATIONS + segment(id) + "/content", TaveloEvent::NET_GET_EXPLANATIONS_CONTENT, isRecord);
}

void TaveloConnection::sendExplanationsContentRating(const QString& id, int stars) {
    if (!isAuthenticated())
        return;
    // The rating gets a request of its own, because using `_request` would end whatever is running
    // there, and the next request would end the rating.
    auto* request = new HttpRequest(this);
    request->post(addressWithToken(EXPLANATIONS + segment(id) + "/rate"),
                  encodeForm({{"stars", QByteArray::number(stars)}}), [this, request](const HttpReply& reply) {
                      // Deletion waits for the event loop, so the handler does not destroy the
                      // request that is calling it.
                      request->deleteLater();
                      report(reply, TaveloEvent::NET_GET_EXPLANATIONS_RATE_COMPLETE,
                             [](const QJsonValue& json) { return !json.isUndefined(); });
                  });
}

void TaveloConnection::downloadBook(const QString& id, const QString& folder) {
    // The downloader takes the folder before the id, the reverse of this method. Both are strings,
    // so a swap would still compile.
    _downloader.downloadBook(addressWithToken("/api/book/content" + segment(id)), folder, id);
}

void TaveloConnection::updateBookToVersion(const QString& id, const QString& folder, const QString& version,
                                           const QString& last_version) {
    _downloader.updateBookToVersion(addressWithToken("/api/book/update" + segment(id)), folder, id, version,
                                    last_version);
}

void TaveloConnection::uploadExplanationsForBook(const UploadOptions& options, const QStringList& files) {
    _downloader.uploadExplanations(addressWithToken(EXPLANATIONS), options, files);
}

QUrl TaveloConnection::address(const QByteArray& path, const FormFields& query) const {
    // The path and the query are already encoded, and `fromEncoded` keeps an escape such as "%2F"
    // from being encoded a second time.
    return QUrl::fromEncoded(HOST.toUtf8() + path + '?' + encodeForm(query));
}

void TaveloConnection::request(const QByteArray& path, EventType result, const Expectation& isExpected) {
    // The handler runs after this method has returned, so it copies `result` and `isExpected`; a
    // captured reference could dangle by then.
    if (isAuthenticated())
        _request.get(addressWithToken(path), [=, this](const HttpReply& reply) { report(reply, result, isExpected); });
}

void TaveloConnection::report(const HttpReply& reply, EventType result, const Expectation& isExpected) {
    const QJsonValue json = parseReply(reply.body);
    // A reply that arrives intact but is not what was asked for has no failure of its own, so it
    // is reported as `Io`.
    if (!reply.failure && isExpected(json))
        dispatchEvent(TaveloEvent(result, ReplyPayload{json}));
    else
        dispatchEvent(TaveloEvent(eventFor(reply.failure.value_or(HttpReply::Failure::Io))));
}

} // namespace tavelo
