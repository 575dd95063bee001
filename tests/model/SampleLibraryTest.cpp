// The sample books, as the build has written them, through the real reader.

#include "filesystem/Encrypt.h"
#include "model/Annotation.h"
#include "support/ModelTest.h"

#include <QJsonDocument>

#include <filesystem>

namespace tavelo::test {
namespace {

struct SampleLibrary : ModelTest {
    // The sample books are written with the key of the build settings, so it must be in place
    // before the first one is opened.
    SampleLibrary() { Encrypt::ENCRYPTION_KEY = BuildSettings::configured().encryptionKey; }

    // All versions of a book share one target folder. It is emptied first because the copy fails
    // on files that already exist, and because pages of the version before could otherwise hide
    // missing ones.
    Status install(const QString& id, const QString& version) {
        const std::filesystem::path target = inStorage("books/" + id).toStdString();
        std::filesystem::remove_all(target);
        std::filesystem::copy(QString(SAMPLE_DIR "/books/%1/%2").arg(id, version).toStdString(), target,
                              std::filesystem::copy_options::recursive);
        return open(id);
    }

    // Follows the book that is open at the moment, so it is of use only after install(). The path
    // must begin with a slash.
    QString inBook(const QString& path) const { return inStorage(TaveloModel::bookPath() + path); }
    QImage pageImage(int pageFile) const { return QImage(inBook(QString("/files/page/%1.jpg").arg(pageFile))); }
};

TEST_F(SampleLibrary, EveryVersionOpensWithItsPagesAndThumbnails) {
    const QJsonArray books = QJsonDocument::fromJson(readFile(SAMPLE_DIR "/library.json")).array();
    EXPECT_GE(books.size(), 4);
    for (const QJsonValue book : books) {
        for (const QJsonValue version : book[u"versions"].toArray()) {
            SCOPED_TRACE(qPrintable(book[u"id"].toString() + ' ' + version.toString()));
            ASSERT_TRUE(install(book[u"id"].toString(), version.toString()));
            EXPECT_EQ(Global::BOOK_VERSION, version.toString());

            QStringList thumbnails;
            // BOOK_THUMBS_COUNT is the index of the last atlas, hence the <=: a count of 0 still
            // means one atlas, thumb0. The names of all atlases are gathered first, as a page's
            // thumbnail may be in any of them.
            for (int index = 0; index <= Global::BOOK_THUMBS_COUNT; ++index) {
                const QString atlas = inBook(QString("/files/thumb/thumb%1").arg(index));
                thumbnails += TextureAtlas::parse(Texture(QImage(atlas + ".jpg")), readFile(atlas + ".xml"))->names();
            }
            for (int pageFile = 1; pageFile <= Global::MAX_PAGE; ++pageFile) {
                EXPECT_TRUE(thumbnails.contains(QString("thumb_%1").arg(pageFile)));
                EXPECT_TRUE(QFile::exists(inBook(QString("/files/page/%1.jpg").arg(pageFile))));
            }
        }
    }
}

TEST_F(SampleLibrary, TheTextbooksContentsLeadToTheirHeadings) {
    ASSERT_TRUE(install("101", "1.0.0"));
    EXPECT_EQ(Global::MAX_PAGE, 24);
    EXPECT_GT(Global::toc->size(), 10);
    for (const ContentItem& entry : *Global::toc) {
        // The printed page is moved by pageOffset and then counted from 0: with an offset of 2,
        // page 3 would be index 4. Only the last word of the title is looked for, so numbering
        // before it does not matter.
        const QString& text = Global::selection.at(size_t(entry.page + Global::pageOffset - 1)).chars;
        EXPECT_TRUE(text.contains(entry.title.section(' ', -1))) << qPrintable(entry.title);
    }
}

TEST_F(SampleLibrary, TheTextbooksMarksAreOfEveryKindAndNameRealMedia) {
    ASSERT_TRUE(install("101", "1.0.0"));
    // Drops the first character of the reference, so that "./files/a" would become "/files/a", the
    // form that inBook() needs.
    const auto media = [&](const QJsonValue& reference) { return readFile(inBook(reference.toString().mid(1))); };
    QSet<int> kinds;
    for (const MaterialItem& row : *Global::annotationsContentItemList) {
        const QJsonObject& actions = row.annotationItem->actions;
        // insert() returns an iterator to the element, so this notes the kind and reads it in one
        // step.
        const int type = *kinds.insert(row.annotationItem->type);
        EXPECT_FALSE(actions.isEmpty() || row.description.isEmpty());
        if (type == Annotation::TYPE_VIDEO || type == Annotation::TYPE_QUIZ) {
            // The media are stored encoded, so they are decoded before their first bytes are
            // compared: FLV opens a Flash video and CWS a compressed Flash film.
            EXPECT_EQ(Encrypt::decodeByteArray(media(actions["resourceContent"])).left(3),
                      type == Annotation::TYPE_VIDEO ? "FLV" : "CWS");
        } else if (type == Annotation::TYPE_AUDIO) {
            const QByteArray sound = Encrypt::decodeByteArray(media(actions["audioURL"]));
            // An MP3 file starts either with an ID3 tag or directly with a frame, whose first byte
            // is 0xFF.
            EXPECT_TRUE(sound.startsWith("ID3") || sound.startsWith('\xFF'));
        }
        // Marks without photos give an empty array here, so the loop does nothing for them.
        for (const QJsonValue photo : actions["photos"].toArray())
            EXPECT_TRUE(decodeImage(media(photo[u"url"])));
    }
    // The sets must be equal, so a kind that is missing and one that is new both fail.
    EXPECT_EQ(kinds, QSet<int>({0, 1, 2, 3, 4, 5, 8}));
}

TEST_F(SampleLibrary, TheTextbooksCharacterRectanglesLieOnItsLetters) {
    ASSERT_TRUE(install("101", "1.0.0"));
    for (const SelectionItem& table : Global::selection) {
        const QImage page = pageImage(table.page).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(page.size(), QSize(1510, 2048));
        ASSERT_FALSE(table.chars.isEmpty());
        // The rectangles are stored as fractions of the page, so 0.5 across is pixel 755 of 1510.
        const QTransform toPixels = QTransform::fromScale(page.width(), page.height());

        // A letter has ink across the middle of its rectangle, and a space has none.
        int misses = 0;
        for (qsizetype i = 0; i < table.chars.size(); ++i) {
            const QRect box = toPixels.mapRect(table.rectArray[i].toRectF()).toRect();
            const bool isSpace = table.chars[i].isSpace();
            // A letter is judged by its whole box, a space by a strip one pixel wide and six high
            // at its centre, which keeps out the ink of neighbouring letters at the edges.
            const QImage part = page.copy(isSpace ? QRect(box.center() - QPoint(0, 3), QSize(1, 6)) : box);
            // Starts inside out, so that the first row sets both ends. A part without rows stays
            // at -255 and counts as having no ink.
            std::pair range(255, 0);
            for (int y = 0; y < part.height(); ++y) {
                // Goes by the width and not by the length of the scan line, which may end in
                // padding bytes.
                const auto [darkest, lightest] =
                    std::minmax_element(part.constScanLine(y), part.constScanLine(y) + part.width());
                range = {std::min<int>(range.first, *darkest), std::max<int>(range.second, *lightest)};
            }
            // Contrast above 40 counts as ink. A letter with a contrast of 10 is a miss (false ==
            // false), and so is a space with 200 (true == true).
            misses += (range.second - range.first > 40) == isSpace;
        }
        // Allows one miss for every full 50 characters: 120 characters may have 2, fewer than 50
        // none.
        EXPECT_LE(misses, table.chars.size() / 50) << "page file " << table.page;
    }
}

} // namespace
} // namespace tavelo::test
