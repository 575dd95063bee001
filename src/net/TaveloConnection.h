// The one client of the online service. No operation has a result: each ends, later, in one event on the client, which
// is its result or its failure. Those that need a sign-in do nothing at all without one.
//
// A new request replaces the one that is running. Transfers run beside it, and so does a rating, to its end.
#pragma once

#include "net/Credentials.h"
#include "net/TaveloDownloader.h"

namespace tavelo {

class TaveloConnection : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// `host` is the base address of the service, without a closing slash. The connection check gives up after
    /// `checkSilence` without a byte; every other request after `HttpRequest::SILENCE_LIMIT`. A reply that is read
    /// into memory, the check's too, fails once it has taken `HttpRequest::DEADLINE` in all. A book list of more
    /// than `maxListedBooks` fails.
    TaveloConnection(QString host, std::chrono::milliseconds checkSilence, qsizetype maxListedBooks);

    /// How the body of every reply is read. Undefined for what is not JSON; a bare number or text is JSON too.
    static QJsonValue parseReply(const QByteArray& body);

    bool isAuthenticated() const { return !_token.isEmpty(); }

    void checkInternetConnection();
    /// A success stores the credentials as their choice says; a failure changes nothing. Only the service's refusal is
    /// "netInvalidLogin"; a sign-in that cannot reach it, or that something else answers, fails as any other request
    /// does.
    void login(const Credentials& credentials);
    void logout();
    /// Ends the request that is running, if any: no event follows. Transfers go on.
    void cancelRequest() { _request.abort(); }

    // These need a sign-in, and their result events carry a `ReplyPayload`.
    void requestUserType();
    void requestUserProfile();
    void requestAvailableBooks();
    void getExplanationsInfoBanner();
    void getExplanationsForBook(const QString& id);
    void getExplanationsContent(const QString& id);
    void sendExplanationsContentRating(const QString& id, int stars);

    // The transfers: see `TaveloDownloader`. A finished upload raises nothing.
    void downloadBook(const QString& id, const QString& folder);
    void updateBookToVersion(const QString& id, const QString& folder, const QString& version,
                             const QString& last_version);
    void cancelBook() { _downloader.cancelBook(); }
    void removeBook(const QString& id, const QString& folder) { _downloader.removeBook(folder, id); }
    void downloadAndSaveBookCover(const QUrl& url, const QString& id) { _downloader.downloadAndSaveBookCover(url, id); }
    void downloadExplanations(const QJsonObject& options, const QString& id) {
        _downloader.downloadExplanations(options, id);
    }
    void cancelExplanations() { _downloader.cancelExplanations(); }
    void uploadExplanationsForBook(const UploadOptions& options, const QStringList& files);

private:
    /// Whether a reply is what its request asked for.
    using Expectation = std::function<bool(const QJsonValue&)>;

    QUrl address(const QByteArray& path, const FormFields& query) const;
    QUrl addressWithToken(const QByteArray& path) const { return address(path, {{"token", _token}}); }
    void request(const QByteArray& path, EventType result, const Expectation& isExpected);
    void report(const HttpReply& reply, EventType result, const Expectation& isExpected);

    const QString HOST;
    const std::chrono::milliseconds _checkSilence;
    const qsizetype _maxListedBooks;
    QByteArray _token;
    HttpRequest _request;
    TaveloDownloader _downloader;
};

} // namespace tavelo
