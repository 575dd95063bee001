// The service's lists of files, turned into what to fetch and where to put it.
#pragma once

#include "platform/system/Result.h"

#include <QJsonObject>
#include <QUrl>

#include <functional>

namespace tavelo {

struct RemoteFile {
    QUrl url;
    QString path; ///< Relative to the book's folder, or to the user's data folder. It may still try to climb out.
};

using FileList = QList<RemoteFile>;

/// More than any book has. A longer list is refused before anything is fetched.
constexpr qsizetype MAX_LISTED_FILES = 100'000;

/// The files of the `wanted` versions of book `id`, oldest version first, so that newer files replace older ones. A
/// refusal, a list without files or with too many, a file of another book and one that the reader writes itself are
/// errors.
Result<FileList> readPackageList(const QByteArray& reply, const QString& id,
                                 const std::function<bool(const QString&)>& wanted);

/// The files of one explanation: the three data files, and the rest under "files/".
Result<FileList> readExplanationList(const QJsonObject& content);

} // namespace tavelo
