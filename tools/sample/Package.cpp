/*
 * Typesets a book and writes all files of its package, running the independent work as parallel
 * jobs. The first round typesets the pages and keeps their marks and thumbnails; the second makes
 * media, teachers' documents and thumbnail atlases from these; the descriptions come last. Jobs
 * share the writer without locks because each page job touches only the elements of its own index.
 * Texts, descriptions, sounds, films and quizzes are scrambled with the key, while pictures,
 * atlases and teachers' documents are stored plain.
 */
#include "sample/Package.h"

#include "sample/Art.h"
#include "sample/Film.h"
#include "sample/Marks.h"
#include "sample/Quiz.h"
#include "sample/Studio.h"
#include "sample/Support.h"

#include <QBuffer>
#include <QMutex>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>

namespace tavelo::sample {
namespace {

constexpr QSize THUMB_SIZE(132, 180);
constexpr QSize THUMB_CELL(144, 192); // whole JPEG blocks, so that no thumbnail bleeds into the next
constexpr int ATLAS_SIDE = 4;
constexpr int THUMBS_PER_ATLAS = ATLAS_SIDE * ATLAS_SIDE;

// `writeInside` starts right after the root's start tag, so it may add attributes to the root
// before any child. The end of the document closes whatever is still open, the root included.
QByteArray xmlDocument(const QString& root, const std::function<void(QXmlStreamWriter&)>& writeInside) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(root);
    writeInside(xml);
    xml.writeEndDocument();
    return bytes;
}

/// One word to a line. A line feed after the last would cost the page its text.
QByteArray textTable(const std::vector<Word>& words) {
    // All lengths become fractions of the page with five decimals, independent of the image size.
    const auto fraction = [](qreal length, qreal whole) { return QByteArray::number(length / whole, 'f', 5); };
    QByteArrayList lines;
    for (const Word& word : words) {
        QByteArrayList values;
        // The corners go clockwise from the top left. A line thus reads as the word, ":@", eight
        // corner numbers and then the word's widths, all parted by colons.
        for (const QPointF corner :
             {word.box.topLeft(), word.box.topRight(), word.box.bottomRight(), word.box.bottomLeft()})
            values << fraction(corner.x(), PAGE.width()) << fraction(corner.y(), PAGE.height());
        for (const qreal width : word.widths)
            values << fraction(width, PAGE.width());
        lines << word.text.toUtf8() + ":@" + values.join(':');
    }
    return lines.join('\n');
}

// Writes a heading and, one level deeper, its lessons. Chapters start at `listIndex` 1.
void writeHeading(QXmlStreamWriter& xml, const Heading& heading, int listIndex) {
    xml.writeStartElement("o");
    xml.writeTextElement("c", heading.number.isEmpty() ? heading.title : heading.number + ' ' + heading.title);
    xml.writeTextElement("l", QString::number(listIndex));
    // The reader turns to the page p - 4 + 2 l.
    xml.writeTextElement("p", QString::number(heading.folio + 4 - 2 * listIndex));
    xml.writeTextElement("u", "");
    if (!heading.lessons.empty()) {
        xml.writeStartElement("ci");
        for (const Heading& lesson : heading.lessons)
            writeHeading(xml, lesson, listIndex + 1);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

/// Everything that a node holds, as one text, so that equal nodes can share what is made of them.
QString fingerprint(const Node& node) {
    // A QHash gives its keys in no fixed order, so without sorting, equal nodes could yield
    // different texts.
    QStringList keys = node.attributes.keys();
    keys.sort();
    QString text = '<' + node.name;
    for (const QString& key : keys)
        text += ' ' + key + "=\"" + node.attributes.value(key) + '"';
    text += '>' + node.text;
    for (const Node& child : node.children)
        text += fingerprint(child);
    return text + "</>";
}

/// A <teacher file title colour> holds pages like a book's, without the covers.
QByteArray writeTeachersPdf(const Node& document) {
    Book booklet(document, {});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(document["title"]);
    pdf.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});

    QPainter painter(&pdf);
    // Both directions use the ratio of the widths, so the page keeps its proportions on the A4
    // sheet.
    painter.scale(pdf.width() / PAGE.width(), pdf.width() / PAGE.width());
    for (Page& page : booklet.pages) {
        // The booklet has no covers, so its folios are shifted to begin at 1. The PDF writer
        // starts with a page already open, hence no new page before the first.
        page.folio += COVER_COUNT;
        if (page.folio > 1)
            pdf.newPage();
        typeset(booklet, page).canvas.paint(painter);
    }
    painter.end();

    // The time of writing would make every run differ.
    QByteArray bytes = buffer.data();
    const QByteArray dateKey = "/CreationDate (D:";
    const QByteArray date = "20240901080000";
    // The replacement covers as many bytes as it brings, so the length of the file and the offsets
    // in its cross-reference table stay valid.
    if (const qsizetype at = bytes.indexOf(dateKey); at >= 0)
        bytes.replace(at + dateKey.size(), date.size(), date);
    return bytes;
}

/// The PDF writer orders its fonts by where their engines lie in memory, and each thread has engines of its own.
/// Equal documents are therefore written once a process, or two versions of a book would differ in that file.
QByteArray teachersPdf(const Node& document) {
    // Shared by all threads of the process; `mutex` guards `written`.
    static QMutex mutex;
    static QHash<QString, QByteArray> written;
    const QString key = fingerprint(document);
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = written.constFind(key); found != written.cend())
            return *found;
    }
    // The lock is not held while the document is made, so other documents need not wait. Two
    // threads may therefore make the same one at once; the check below lets both return the copy
    // that was stored first.
    const QByteArray bytes = writeTeachersPdf(document);
    const QMutexLocker lock(&mutex);
    if (!written.contains(key)) // the first one written stays
        written.insert(key, bytes);
    return written.value(key);
}

// Writes one package. It keeps a reference to the book, and the marks kept from the pages are used
// until the end, so the book must stay alive and unchanged throughout `write`.
class PackageWriter {
public:
    // `_marks` and `_thumbs` get their full size here, so that page jobs can fill their own
    // elements without moving those of others. Without page images `_thumbs` stays empty.
    PackageWriter(const Book& book, const QString& folder, const QByteArray& key, QSize imageSize)
        : _book(book), _folder(folder), _key(key), _imageSize(imageSize), _marks(book.pages.size()),
          _thumbs(imageSize.isEmpty() ? 0 : book.pages.size()) {}

    void write() {
        std::vector<Job> jobs;
        for (size_t i = 0; i < _book.pages.size(); ++i)
            jobs.emplace_back([this, i] { writePage(i); });
        // The next round reads what these jobs store, so this relies on `runTogether` returning
        // only when all of them are done.
        runTogether(jobs);

        jobs.clear();
        for (const auto& marks : _marks) {
            // The mark is captured by value, since the loop variable is gone by the time the job
            // runs.
            for (const PlacedMark& mark : marks)
                jobs.emplace_back([this, mark] { writeMedia(*mark.node); });
        }
        for (const Node* document : _book.root.all("teacher"))
            jobs.emplace_back(
                [this, document] { plain("files/attach/" + (*document)["file"], teachersPdf(*document)); });
        for (int i = 0; i < atlasCount(); ++i)
            jobs.emplace_back([this, i] { writeAtlas(i); });
        runTogether(jobs);

        writeDescriptions();
    }

private:
    void plain(const QString& path, const QByteArray& bytes) const { writeFile(_folder + '/' + path, bytes); }

    void scrambled(const QString& path, QByteArray bytes) const {
        // The key repeats along the file and starts afresh with the next one. As this is an
        // exclusive or, applying it again restores the bytes. The key must not be empty, which
        // `writePackage` checks beforehand.
        qsizetype position = 0;
        for (char& byte : bytes)
            byte ^= _key[position++ % _key.size()];
        plain(path, bytes);
    }

    /// The format cannot say "none", so a book without images has one empty atlas.
    int atlasCount() const { return std::max(1, (int(_thumbs.size()) + THUMBS_PER_ATLAS - 1) / THUMBS_PER_ATLAS); }

    // Indexes count from 0 and file names from 1. The text and the marks are kept even when page
    // images are left out.
    void writePage(size_t index) {
        const Sheet sheet = typeset(_book, _book.pages[index]);
        _marks[index] = sheet.marks;
        scrambled(QString("files/search/search%1.xml").arg(index + 1), textTable(sheet.canvas.words()));
        if (_imageSize.isEmpty())
            return;
        const QImage image = sheet.canvas.toImage(PAGE, _imageSize);
        plain(QString("files/page/%1.jpg").arg(index + 1), encodeImage(image));
        _thumbs[index] = image.scaled(THUMB_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // Links, information and YouTube marks match no branch, as they have no file in the package.
    void writeMedia(const Node& mark) const {
        if (mark.name == "audio") {
            scrambled(mediaPath(mark), makeRecording(mark["voice"], mark.text));
        } else if (mark.name == "video") {
            scrambled(mediaPath(mark), makeFilm(mark));
        } else if (mark.name == "quiz") {
            scrambled(mediaPath(mark), makeQuiz(mark));
        } else if (mark.name == "gallery") {
            // Photos are three wide to two high: the default width of 1500 gives 1500 x 1000.
            const int width = int(mark.number("width", 1500));
            for (size_t i = 0; i < mark.children.size(); ++i)
                plain(photoPath(mark, i), encodeImage(art::picture(mark.children[i]["art"], {width, width * 2 / 3})));
        }
    }

    void writeAtlas(int index) const {
        const QString name = QString("thumb%1").arg(index);
        const int first = index * THUMBS_PER_ATLAS;
        // With 40 pages there are three atlases; the last has `first` 32 and takes min(16, 40 -
        // 32) = 8 thumbnails. Without page images the count is 0 and the atlas stays blank.
        const int count = std::min(THUMBS_PER_ATLAS, int(_thumbs.size()) - first);
        QImage atlas(THUMB_CELL * ATLAS_SIDE, QImage::Format_RGB32);
        atlas.fill(PAPER);

        // Drawing and describing share one loop, so that picture and regions agree. The painter
        // ends with the lambda, before the atlas is encoded.
        const QByteArray regions = xmlDocument("TextureAtlas", [&](QXmlStreamWriter& xml) {
            xml.writeAttribute("imagePath", name + ".jpg");
            QPainter painter(&atlas);
            for (int i = 0; i < count; ++i) {
                // Cells fill row by row: `i` = 5 is column 1 of row 1, at (144, 192). The regions
                // give the size of the thumbnail, not of the larger cell.
                const QPoint corner(i % ATLAS_SIDE * THUMB_CELL.width(), i / ATLAS_SIDE * THUMB_CELL.height());
                painter.drawImage(corner, _thumbs[size_t(first) + size_t(i)]);
                xml.writeEmptyElement("SubTexture");
                // Names run on through the atlases, counting from 1: the second atlas begins with
                // "thumb_17".
                xml.writeAttribute("name", QString("thumb_%1").arg(first + i + 1));
                xml.writeAttribute("x", QString::number(corner.x()));
                xml.writeAttribute("y", QString::number(corner.y()));
                xml.writeAttribute("width", QString::number(THUMB_SIZE.width()));
                xml.writeAttribute("height", QString::number(THUMB_SIZE.height()));
            }
        });
        plain("files/thumb/" + name + ".xml", regions);
        plain("files/thumb/" + name + ".jpg", encodeImage(atlas));
    }

    void writeDescriptions() const {
        const auto pageCount = [this](QXmlStreamWriter& xml) {
            xml.writeEmptyElement("pages");
            xml.writeAttribute("Count", QString::number(_book.pages.size()));
        };
        const auto outline = [this](QXmlStreamWriter& xml) {
            xml.writeStartElement("ols");
            for (const Heading& chapter : _book.chapters)
                writeHeading(xml, chapter, 1);
            xml.writeEndElement();
            xml.writeStartElement("pagesAnnos");
            // `_marks` has one entry per page in page order, empty ones included, so the same
            // index serves both lists.
            for (size_t i = 0; i < _marks.size(); ++i)
                writePageMarks(xml, _book.pages[i], _marks[i]);
            xml.writeEndElement();
        };
        const auto identity = [this](QXmlStreamWriter& xml) {
            xml.writeTextElement("id", _book.root["id"]);
            xml.writeTextElement("title", _book.root["title"]);
            xml.writeTextElement("version", _book.version);
            xml.writeTextElement("description", _book.root["description"]);
            // The index of the last atlas, not their number: 40 pages with images give 2, and a
            // book without images gives 0.
            xml.writeTextElement("thumbs", QString::number(atlasCount() - 1));
        };
        scrambled("files/search/bookText.xml", xmlDocument("bookText", pageCount));
        scrambled("outlineLinkLanguage.xml", xmlDocument("outline", outline));
        scrambled("book.xml", xmlDocument("book", identity));
    }

    const Book& _book;
    QString _folder;
    QByteArray _key;
    QSize _imageSize;
    std::vector<std::vector<PlacedMark>> _marks;
    std::vector<QImage> _thumbs;
};

} // namespace

void writePackage(const Book& book, const QString& folder, const QByteArray& key, QSize imageSize) {
    // Checked before any file is written, as scrambling takes a remainder by the key's length.
    if (key.isEmpty())
        throw Error("the key is empty");
    Canvas::loadFonts();
    PackageWriter(book, folder, key, imageSize).write();
}

} // namespace tavelo::sample
