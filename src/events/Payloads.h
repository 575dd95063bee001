// What the events carry. A few carry a record as it is: `NET_LOGIN` its `Credentials`, and `NET_DOWNLOAD_BOOK` of the
// information popup its `Book`.
#pragma once

#include <QJsonValue>
#include <QString>

namespace tavelo {

/// `CONFIG_LANGUAGE_OK`
struct LanguagePayload {
    QString language;
};

/// The `NET_GET_` results of the service client.
struct ReplyPayload {
    QJsonValue reply;
};

/// `NET_BOOK_PROGRESS`
struct ProgressPayload {
    double percent;    ///< The share of the files that are here, from 0 to 1.
    qint64 growth = 0; ///< The bytes that they add to the package.
};

/// `NET_BOOK_USER_TYPE_UPDATE`
struct UserTypePayload {
    QString type;
};

/// `NET_UPDATE_BOOKSHELF_PAGE_COUNT`
struct PageCountPayload {
    int currentPage;
    int totalPages;
};

/// `CHANGE_BOOK`
struct ChangeBookPayload {
    QString folder; ///< Relative to the storage folder.
    QString id;
    QString title;
    QString description;
};

/// `NET_BOOK_DELETED`
struct BookIdPayload {
    QString id;
};

} // namespace tavelo
