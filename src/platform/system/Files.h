// Whole-file input and output, and the checks for names that come from outside the program.
#pragma once

#include "platform/system/Result.h"

#include <limits>
#include <optional>

namespace tavelo::files {

constexpr qint64 ANY_SIZE = std::numeric_limits<qint64>::max();

/// A file of more than `maxSize` bytes fails without being read.
Result<QByteArray> read(const QString& path, qint64 maxSize = ANY_SIZE);

enum class Access { Usual, OwnerOnly };

/// The only way a file gets written: to a temporary file, synced, then renamed. After a failure or a crash the old file
/// is still whole. Missing folders are made. A kill can leave the temporary file, which `removeUnfinishedWrites` knows
/// by its name; so that it never takes anything else, no file of such a name is written.
Status write(const QString& path, const QByteArray& bytes, Access access = Access::Usual);

/// `write` in pieces, for what is too large to hold whole: nothing is under `path` until `commit` has succeeded, and a
/// writer that goes without it leaves no trace but what a kill leaves, which `removeUnfinishedWrites` takes. It may
/// move between threads, but is used by one at a time.
class Writer {
public:
    explicit Writer(QString path, Access access = Access::Usual) : _path(std::move(path)), _access(access) {}
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// The first failure stays, and the pieces after it are dropped.
    Status append(QByteArrayView bytes);
    Status commit();

private:
    Status open();
    /// Closes and removes the temporary file.
    void discard();
    /// `discard`s, and keeps `failure` as the writer's.
    Status abandon(const Error& failure);

    QString _path;
    Access _access;
    QString _temporary;
    int _descriptor = -1;
    std::optional<Error> _failure;
};

/// Moves a file that cannot be read as it should to "<name>.damaged-1", or the next free number, so that nothing
/// written after it destroys what the user may still want of it.
Status keepAside(const QString& path);

/// Removes the temporary files of writes that were killed, in `folder` and every folder under it. For the start, before
/// anything is written there, and before `finishMoves`, which would take them in with the files that they lie among.
void removeUnfinishedWrites(const QString& folder);

/// Moves every file under `from` to its place under `to`, replacing what is there, and removes `from`. The file at the
/// relative path `last` moves only once all the others are safely on the disk. Once it has begun, a move that is killed
/// is ended by `finishMoves` of the folder that holds `to`, so that `to` is never left half old and half new.
Status moveAll(const QString& from, const QString& to, const QString& last);

/// Ends every move into a sub-folder of `folder` that a killed run of `moveAll` left unfinished.
void finishMoves(const QString& folder, const QString& last);

/// Whether `name` can only ever name one entry of a folder: no separator, no "..", no control character, not too long.
bool isPlainName(const QString& name);

/// The only way outside text is joined to a folder. Gives nothing where the path would not lie inside `folder`, be it
/// through "..", an absolute path or a symbolic link.
std::optional<QString> resolveInside(const QString& folder, const QString& relativePath);

/// Whether the desktop would run or install the file, not show it. Both its name and its content count.
bool isProgram(const QString& path);

} // namespace tavelo::files
