// Opens the address of a link mark, or the watch page of a YouTube mark, in the system's browser. The address comes
// from the book or from another user, so only web and mail addresses are handed on.
#pragma once

#include <QJsonObject>
#include <QString>

namespace tavelo {

class OpenURL {
public:
    static constexpr QLatin1String DEFAULT_TARGET{"_blank"};

    /// `data` holds `url` and, perhaps, the browser window `linkTarget`. An empty url opens nothing. A failure is
    /// dropped: a broken link in a book is nothing that the reader could mend.
    void takeAction(const QJsonObject& data);

    /// The address of the last request, as the mark gave it.
    const QString& URL() const { return _url; }
    void setURL(const QString& url) { _url = url; }
    /// One of "_blank", "_self", "_top" and "_parent".
    const QString& linkTarget() const { return _linkTarget; }
    void setLinkTarget(const QString& target);

    /// What is handed to the browser for a mark's url: "www." gets a scheme, anything else stays as it is.
    static QString addressOf(const QString& url);

private:
    QString _url;
    QString _linkTarget = DEFAULT_TARGET;
};

} // namespace tavelo
