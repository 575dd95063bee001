// One of the user's data files of a book: a JSON list, read and written whole. What it cannot read it never overwrites.
#pragma once

#include "platform/system/Result.h"

#include <QJsonArray>

namespace tavelo {

class DataFile {
public:
    DataFile() = default;
    explicit DataFile(QString path) : _path(std::move(path)) {}

    /// A file that is not a JSON list is moved aside, to "<name>.damaged-1" or the next free number. That, like a
    /// missing file, gives an empty list and a new file.
    QJsonArray read();
    /// For a list of which the reader could not take everything: the file as it is now is moved aside, as a damaged one
    /// is, before anything replaces it.
    void keepAsideBeforeNextWrite();
    Status write(const QJsonArray& list);

private:
    QString _path;
    bool _isDamaged = false;
};

} // namespace tavelo
