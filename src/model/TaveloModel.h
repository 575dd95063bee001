// The model of one opened book. It reads the package and the user's data into `Global`, and writes the user's data
// back.
//
// The lists in `Global` belong to the model that read its book last. Any other model leaves both them and the disk
// alone, so one book's data never land in the files of another.
#pragma once

#include "model/DataFile.h"
#include "model/SearchModel.h"
#include "model/drawing/DrawingItem.h"
#include "model/list/ListItems.h"
#include "platform/kit/ListCollection.h"

#include <QPointer>

namespace tavelo {

class TaveloModel : public QObject {
    Q_OBJECT

public:
    /// Opens the book in `path`, such as "books/17", for `Global::BOOK_USER`. A failure changes nothing: the book that
    /// was open stays open, and its model still saves it.
    Status readBook(const QString& path);

    /// The folder of the open book, relative to the storage folder.
    static const QString& bookPath() { return _bookPath; }
    /// The files of the open book's teacher's book.
    static SharedList<AttachmentItem> getAttachDirectoryFiles();

    void restoreDrawingsFromFile();
    void restoreBookmarksFromFile();
    /// Also makes the rows of the notes list anew.
    void restoreAnnotationsFromFile();

    /// Saves all three files, and reports the first that failed. The application's exit does the same.
    Status onExiting();
    /// Whether the last save of a file failed.
    bool hasUnsavedFiles() const;
    /// The files whose last save failed, each with what it should hold. The model no longer saves them.
    std::vector<DataFile> takeUnsavedFiles();
    /// Files of this book that an earlier model of it could not save are taken out of `kept`, and what they should hold
    /// replaces what was read from the disk.
    void adoptUnsavedFiles(std::vector<DataFile>& kept);

    // Each empties its list and its file.
    Status removeAnnotations();
    Status removeBookmarks();
    Status removeDrawings();

    /// Takes the strokes of a page. A page without strokes has no entry.
    void updateLines(const DrawingItemPtr& item);
    void search(const QString& text) const;

private:
    bool isOpen() const { return _openModel == this; }
    void takeDrawings(const QJsonArray& list);
    void takeBookmarks(const QJsonArray& list);
    void takeAnnotations(const QJsonArray& list);
    Status saveDrawingToFile();
    Status saveBookmarksToFile();
    Status saveAnnotationsToFile();
    Status save(DataFile& file, const QJsonArray& list);
    void onApplicationExiting();

    static inline QPointer<TaveloModel> _openModel;
    static inline QString _bookPath;

    SearchModel _searchModel;
    DataFile _drawingsFile;
    DataFile _bookmarksFile;
    DataFile _annotationsFile;
};

} // namespace tavelo
