// One of the user's data files of a book: a JSON list, read and written whole. What it cannot read it never overwrites,
// and what it cannot write it keeps, so that a later try can still put it on the disk.
#pragma once

#include "platform/system/Result.h"

#include <QJsonArray>

#include <optional>

namespace tavelo {

class DataFile {
public:
    DataFile() = default;
    explicit DataFile(QString path) : _path(std::move(path)) {}

    const QString& path() const { return _path; }

    /// A file that is not a JSON list is moved aside, to "<name>.damaged-1" or the next free number. That, like a
    /// missing file, gives an empty list and a new file. One with an object that names a member twice gives its list,
    /// and is moved aside before the next write, which would hold only one of the two. What is on the disk then counts,
    /// and a list that could not be written before is forgotten.
    QJsonArray read();
    /// For a list of which the reader could not take everything: the file as it is now is moved aside, as a damaged one
    /// is, before anything replaces it.
    void keepAsideBeforeNextWrite();
    /// A list that cannot be written is kept until a later write succeeds.
    Status write(const QJsonArray& list);

    /// The list that the last write could not store, if it failed.
    const std::optional<QJsonArray>& unwritten() const { return _unwritten; }
    /// Tries the list of a failed write again. Succeeds at once where nothing is left to write.
    Status writeAgain();

private:
    QString _path;
    bool _isDamaged = false;
    std::optional<QJsonArray> _unwritten;
};

} // namespace tavelo
