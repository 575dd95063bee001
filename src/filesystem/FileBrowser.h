// The user's data folder of the open book: it names the files in it, takes in the files that the user picks, and opens
// them outside the application.
#pragma once

#include "platform/system/Desktop.h"

namespace tavelo {

struct PickedFile {
    QString path; ///< Where the user picked it.
    QString name; ///< The name of its copy, by which a mark refers to it. It may differ from the file's own.
};

class FileBrowser {
public:
    static constexpr QLatin1String DRAWINGS_FILE{"drawings.dat"};
    static constexpr QLatin1String BOOKMARKS_FILE{"bookmarks.dat"};
    static constexpr QLatin1String ANNOTATIONS_FILE{"annotations.dat"};
    static constexpr QLatin1String EXPLANATION_ID_FILE{"explanations.dat"};

    /// Gets nothing after a cancel, and an error when the file was refused or could not be copied.
    using Callback = std::function<void(const std::optional<Result<PickedFile>>&)>;
    /// Sees the path of the chosen file before anything is copied, and may refuse it.
    using Check = std::function<Status(const QString&)>;

    FileBrowser() = delete;

    /// The user's folder of the open book, relative to the storage folder and ending in "/".
    static inline QString dataPath = "abcdfg/";

    static bool isSystemDataFile(const QString& name) {
        return name == DRAWINGS_FILE || name == BOOKMARKS_FILE || name == ANNOTATIONS_FILE;
    }

    /// The name of a user's folder in the storage folder. A plain user name is its own; any other, and any that the
    /// application needs there itself, gets a name that no other user can have.
    static QString userFolderName(const QString& userName);

    /// Lets the user pick a file, and copies it into "files/" without ever replacing a different one. `callback` is
    /// called once, unless `owner` has gone by then.
    static void browseForFile(const QList<FileFilter>& fileFilter, QObject* owner, Callback callback, Check check = {});
    /// The same, with a scrambled copy.
    static void browseForFileEncrypted(const QList<FileFilter>& fileFilter, QObject* owner, Callback callback,
                                       Check check = {});

    /// Opens a file of "files/" with its default application. It opens no program.
    static Status openFile(const QString& name);

    // The files need not exist. A name that would lead out of its folder gives nothing.
    static std::optional<QString> getDataFile(const QString& name);
    static std::optional<QString> getSystemDataFile(const QString& name);
    static QString getDataFileDirectory();

    /// What the data folder's `EXPLANATION_ID_FILE` holds when explanation `id` was the last to be downloaded.
    static QByteArray latestExplanationRecord(const QString& id);
    /// Before that record replaces the one in `dataFolder`: a file there that holds more than an id, or that cannot be
    /// read, is kept aside as a damaged one.
    static Status keepAsideUnreadExplanationRecord(const QString& dataFolder);
    /// "0" stands for none.
    static QString readLatestExplanationID();
};

} // namespace tavelo
