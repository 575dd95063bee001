/*
 * Opens a book by checking the whole package first and only then replacing the state in `Global`,
 * and moves the user's strokes, bookmarks and annotations between `Global` and three data files.
 * `readBook` comes first: it makes its model the open one and sets the paths of the files. From
 * then on the other methods ask `isOpen` before they change a list or write one, because `Global`
 * is shared by all models. Lists read from the disk and lists adopted from an earlier model go
 * through the same `take` methods.
 */
#include "model/TaveloModel.h"

#include "filesystem/BookPackage.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "model/UserDataFormat.h"
#include "platform/system/Files.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "utils/Global.h"
#include "utils/XmlElement.h"

#include <QDir>

namespace tavelo {
namespace {

std::optional<QString> inStorage(const QString& path) {
    return files::resolveInside(Runtime::current().folders().storage, path);
}

// Checks what later steps rely on before anything in `Global` changes: the id becomes a part of
// the data path.
Result<XmlElement> readIdentity(const QString& bookFolder) {
    const QString file = bookFolder + '/' + BookPackage::DESCRIPTION_FILE;
    Result<XmlElement> book = XmlElement::readEncrypted(file);
    if (!book)
        return book;
    if (!files::isPlainName(book->child("id").text()))
        return Error{file + ": the id cannot be the name of a folder"};
    // The id chooses the user's data folder, so a package that claims another book's would show and overwrite that
    // book's strokes and marks.
    if (book->child("id").text() != QFileInfo(bookFolder).fileName())
        return Error{file + ": the id is not that of the book's folder"};
    if (const int thumbs = toWholeNumber(book->child("thumbs").text());
        thumbs < 0 || thumbs > SearchModel::MAX_PAGE_COUNT)
        return Error{file + ": the number of thumbnail atlases is absurd"};
    return book;
}

// With "p" 10, "l" 1 and a page offset of 2, the page is 10 - 2 - 2 + 2 = 8.
ContentItem readContentItem(const XmlElement& entry, int level) {
    const int listIndex = toWholeNumber(entry.child("l").text());
    return {
        .title = entry.child("c").text(),
        // The packages are made to fit this formula.
        .page = toWholeNumber(entry.child("p").text()) - Global::pageOffset - 2 + listIndex * 2,
        .u = entry.child("u").text(),
        .listIndex = listIndex,
        .level = level,
    };
}

// Gives a flat list in which a chapter is followed by copies of its sub-entries, while it also
// keeps them in `items`. Chapter A with a1 and a2, then chapter B, becomes A, a1, a2, B.
std::vector<ContentItem> parseTOC(const XmlElement& ols) {
    std::vector<ContentItem> toc;
    for (const XmlElement& entry : ols.children("o")) {
        ContentItem chapter = readContentItem(entry, ContentItem::CHAPTER);
        for (const XmlElement& subEntries : entry.children("ci")) {
            for (const XmlElement& subEntry : subEntries.children("o"))
                chapter.items.push_back(readContentItem(subEntry, ContentItem::SUB_ENTRY));
        }
        // Copied, not moved, because the next line still reads the chapter's sub-entries.
        toc.push_back(chapter);
        toc.insert(toc.end(), chapter.items.begin(), chapter.items.end());
    }
    return toc;
}

// Has an entry for index 0 and for the last page too, so a book of 10 pages gets 11, and an
// entry's place is its `pageIndex`. `Global::MAX_PAGE` must be set before.
std::vector<PageAnnotation> emptyUserPages() {
    std::vector<PageAnnotation> pages;
    for (int index = 0; index <= Global::MAX_PAGE; ++index)
        pages.push_back({index});
    return pages;
}

/// The records of a data file's list. Where writing them back would lose something of it, the file is kept aside at the
/// next save.
template <class Reader>
auto restore(DataFile& file, const QJsonArray& list, Reader read) {
    // Reading comes before any save of the same file, so the mark set here is in time to keep the
    // old contents.
    auto taken = read(list);
    if (taken.lost)
        file.keepAsideBeforeNextWrite();
    return std::move(taken.records);
}

// Goes through the marks in page order, so the notes list can be made anew from
// `Global::userAnnotations` at any time.
std::vector<NoteItem> noteRows() {
    std::vector<NoteItem> rows;
    for (const PageAnnotation& page : Global::userAnnotations) {
        for (const AnnotationItemPtr& mark : page.items) {
            if (mark->type == Annotation::TYPE_NOTE)
                rows.push_back(NoteItem::forMark(mark));
        }
    }
    return rows;
}

} // namespace

// Everything that can fail is read into locals first. An early return therefore leaves `Global`,
// `_openModel` and this model's own files as they were.
Status TaveloModel::readBook(const QString& path) {
    const std::optional<QString> folder = inStorage(path);
    if (!folder)
        return Error{path + ": not a folder of the storage"};
    const Result<XmlElement> book = readIdentity(*folder);
    if (!book)
        return book.error();
    const Result<XmlElement> outline = XmlElement::readEncrypted(*folder + "/outlineLinkLanguage.xml");
    if (!outline)
        return outline.error();
    Result<SearchModel> text = SearchModel::readPageTexts(*folder);
    if (!text)
        return text.error();

    // Nothing below can fail, and nothing above has touched the book that was open.
    _openModel = this;
    _bookPath = path;
    _searchModel = std::move(*text);

    // The order matters from here on: the id goes into the data path, and the page count sizes the
    // user's pages.
    Global::BOOK_ID = book->child("id").text();
    Global::BOOK_TITLE = book->child("title").text();
    Global::BOOK_VERSION = book->child("version").text();
    Global::BOOK_DESCRIPTION = book->child("description").text();
    Global::BOOK_THUMBS_COUNT = toWholeNumber(book->child("thumbs").text());
    Global::MAX_PAGE = _searchModel.pageCount();
    Global::selection = _searchModel.characterTables();
    // The hits of the book before are dropped, since their pages mean nothing in this one.
    Global::search = makeList<SearchItem>();
    Global::searchHighlight = {};
    Global::toc = makeList(parseTOC(outline->child("ols")));
    Annotation::read(outline->child("pagesAnnos"));

    FileBrowser::dataPath = FileBrowser::userFolderName(Global::BOOK_USER) + '/' + Global::BOOK_ID + '/';
    // Explanations that were killed on their way in are wholly there before their files are read.
    files::finishMoves(QFileInfo(QDir::cleanPath(FileBrowser::getDataFileDirectory())).path(), {});
    _drawingsFile = DataFile(FileBrowser::getDataFileDirectory() + FileBrowser::DRAWINGS_FILE);
    _bookmarksFile = DataFile(FileBrowser::getDataFileDirectory() + FileBrowser::BOOKMARKS_FILE);
    _annotationsFile = DataFile(FileBrowser::getDataFileDirectory() + FileBrowser::ANNOTATIONS_FILE);
    // Both must be there before the annotations are restored: the reader takes its page limit from
    // the size of `userAnnotations`, and the rows go into `notes`.
    Global::notes = makeList<NoteItem>();
    Global::userAnnotations = emptyUserPages();
    restoreDrawingsFromFile();
    restoreBookmarksFromFile();
    restoreAnnotationsFromFile();

    Runtime::current().addEventListener(Runtime::EXITING, this, &TaveloModel::onApplicationExiting);
    return {};
}

// Goes by the shared path of the open book, not by a model. The entries are files and folders
// directly in the attachment folder; a path that does not resolve gives an empty list.
SharedList<AttachmentItem> TaveloModel::getAttachDirectoryFiles() {
    std::vector<AttachmentItem> items;
    if (const std::optional<QString> folder = inStorage(_bookPath + "/files/attach")) {
        for (const QFileInfo& entry : QDir(*folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            items.push_back({entry.fileName(), entry.absoluteFilePath()});
    }
    return makeList(std::move(items));
}

// Strokes that were not saved are lost here, because the list is replaced by what the file holds.
// That goes for the bookmarks below as well.
void TaveloModel::restoreDrawingsFromFile() {
    if (isOpen())
        takeDrawings(_drawingsFile.read());
}

void TaveloModel::restoreBookmarksFromFile() {
    if (isOpen())
        takeBookmarks(_bookmarksFile.read());
}

void TaveloModel::restoreAnnotationsFromFile() {
    if (isOpen())
        takeAnnotations(_annotationsFile.read());
}

void TaveloModel::takeDrawings(const QJsonArray& list) {
    Global::drawings = makeList(restore(_drawingsFile, list, userdata::readDrawings));
}

void TaveloModel::takeBookmarks(const QJsonArray& list) {
    Global::bookmarks = makeList(restore(_bookmarksFile, list, userdata::readBookmarks));
}

// Readies the list for the pages of the open book. A page without an entry in it stays as it is,
// which is empty right after `readBook`.
void TaveloModel::takeAnnotations(const QJsonArray& list) {
    const auto read = [](const QJsonArray& entries) {
        return userdata::readAnnotations(entries, int(Global::userAnnotations.size()));
    };
    // The index needs no check, because the reader lets through only those below the size it was
    // given.
    for (PageAnnotation& page : restore(_annotationsFile, list, read))
        Global::userAnnotations[size_t(page.pageIndex)] = std::move(page);
    // Comes last, since the rows are drawn from the pages just filled.
    Global::notes->replaceAll(noteRows());
}

Status TaveloModel::onExiting() {
    // The braces run all three saves before the loop looks at the first result, so a failure of
    // the drawings does not keep the bookmarks from being saved.
    for (const Status& saved : {saveDrawingToFile(), saveBookmarksToFile(), saveAnnotationsToFile()}) {
        if (!saved)
            return saved;
    }
    return {};
}

bool TaveloModel::hasUnsavedFiles() const {
    return std::ranges::any_of(std::array{&_drawingsFile, &_bookmarksFile, &_annotationsFile},
                               [](const DataFile* file) { return file->unwritten().has_value(); });
}

std::vector<DataFile> TaveloModel::takeUnsavedFiles() {
    std::vector<DataFile> unsaved;
    for (DataFile* file : {&_drawingsFile, &_bookmarksFile, &_annotationsFile}) {
        // The file leaves with its path, its list and its mark of damage; an empty `DataFile`
        // without a path takes its place.
        if (file->unwritten())
            unsaved.push_back(std::exchange(*file, DataFile()));
    }
    return unsaved;
}

// Expects files from `takeUnsavedFiles`, because the list of a match is used without asking
// whether there is one. Files of other books stay in `kept` for their own models.
void TaveloModel::adoptUnsavedFiles(std::vector<DataFile>& kept) {
    if (!isOpen())
        return;
    const std::array ownFiles{std::pair{&_drawingsFile, &TaveloModel::takeDrawings},
                              std::pair{&_bookmarksFile, &TaveloModel::takeBookmarks},
                              std::pair{&_annotationsFile, &TaveloModel::takeAnnotations}};
    for (const auto& [file, take] : ownFiles) {
        // The path holds the user and the book, so it tells whose file this is, and which of the
        // three.
        const auto found = std::ranges::find(kept, file->path(), &DataFile::path);
        if (found == kept.end())
            continue;
        *file = std::move(*found);
        // The file is already in its member by now, which `take` needs: it may mark that member to
        // be kept aside. The list stays unwritten until a save succeeds.
        kept.erase(found);
        (this->*take)(*file->unwritten());
    }
}

// For a model that is not open, the lists stay untouched and the save returns the error. The two
// methods below do the same.
Status TaveloModel::removeAnnotations() {
    if (isOpen()) {
        Global::userAnnotations = emptyUserPages();
        Global::notes->removeAll();
    }
    return saveAnnotationsToFile();
}

Status TaveloModel::removeBookmarks() {
    if (isOpen())
        Global::bookmarks = makeList<BookmarkItem>();
    return saveBookmarksToFile();
}

Status TaveloModel::removeDrawings() {
    if (isOpen())
        Global::drawings = makeList<DrawingItemPtr>();
    return saveDrawingToFile();
}

// Changes the list in memory; the disk follows at the next save. Strokes for a page that has an
// entry replace it in its place, and an empty item removes it. An empty item for a page without an
// entry does nothing.
void TaveloModel::updateLines(const DrawingItemPtr& item) {
    if (!isOpen())
        return;
    const int index = Global::drawings->indexWhere([&](const auto& drawing) { return drawing->page == item->page; });
    if (index >= 0 && item->lines.empty())
        Global::drawings->removeItemAt(index);
    else if (index >= 0)
        Global::drawings->setItemAt(index, item);
    else if (!item->lines.empty())
        Global::drawings->addItem(item);
}

// A model that is not open would fill the shared lists with hits of another book.
void TaveloModel::search(const QString& text) const {
    if (isOpen())
        _searchModel.search(text);
}

Status TaveloModel::saveDrawingToFile() {
    return save(_drawingsFile, userdata::toJson(Global::drawings->items()));
}

Status TaveloModel::saveBookmarksToFile() {
    return save(_bookmarksFile, userdata::toJson(Global::bookmarks->items()));
}

Status TaveloModel::saveAnnotationsToFile() {
    return save(_annotationsFile, userdata::toJson(Global::userAnnotations));
}

// The three saves end here, so this one check keeps a replaced model from writing the open book's
// lists into its own files.
Status TaveloModel::save(DataFile& file, const QJsonArray& list) {
    if (!isOpen())
        return Error{"the book is not open"};
    return file.write(list);
}

// No caller is left to take the status at exit, so a failure is traced. A model that has been
// replaced by another saves nothing.
void TaveloModel::onApplicationExiting() {
    if (isOpen())
        traceFailure("Cannot save the user's data", onExiting());
}

} // namespace tavelo
