// The folder beside a destination in which the files of an update or of an explanation wait until all of them are
// there, so that the destination changes only as a whole. Its methods do the disk's work at once, wherever they run.
#pragma once

#include "platform/system/Result.h"

namespace tavelo {

class WaitingFolder {
public:
    /// `destination` is a path whose last part is a plain name.
    explicit WaitingFolder(const QString& destination);

    const QString& path() const { return _path; }

    /// Moves every file in, the one at the relative path `last` after all the others, and then removes it.
    Status moveIn(const QString& last) const;

    /// Before anything reads the sub-folders of `parent`: ends the moves into them that a kill cut short, and removes
    /// the files that waited for a move that never began.
    static void recover(const QString& parent, const QString& last);

private:
    QString _destination;
    QString _path;
};

} // namespace tavelo
