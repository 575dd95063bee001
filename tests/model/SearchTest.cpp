/*
 * Checks that the page parser turns lines of text and box corners into one rectangle per
 * character, and that a search lists the matching words with their pages. The parser cases work on
 * strings alone. The search cases write page files in the same format, open the book, and read the
 * global result and highlight lists side by side.
 */
#include "support/ModelTest.h"

namespace tavelo::test {
namespace {

constexpr auto BOX = ":@0.1:0.2:0.4:0.2:0.4:0.25:0.1:0.25";

/// The left edges of the characters, and the right edge of the last, in hundredths of the page.
QList<int> edgesOf(const PageText& page) {
    QList<int> edges;
    for (const CharacterRect& rect : page.rects)
        edges.append(qRound(rect.left * 100));
    if (!edges.isEmpty())
        edges.append(qRound(page.rects[page.rects.size() - 1].toRectF().right() * 100));
    return edges;
}

TEST(PageTexts, GiveEveryCharacterItsRectangle) {
    const std::string box = BOX;
    // Widths after the box replace the even share: with `:0:0.05`, d keeps 0.1 because 0 does not
    // count, h gets 0.05 and e keeps 0.1, so the edges are 10, 20, 25, 35. Bad corners drop only
    // their own line, but a line without a separator, even the empty one after a final newline,
    // empties the page.
    const struct {
        std::string file;
        QString chars;
        QList<int> edges;
    } cases[] = {
        {"ujë" + box, "ujë", {10, 20, 30, 40}},
        {"dhe:@0.4:0.25:0.1:0.2:0.1:0.25:0.4:0.2", "dhe", {10, 20, 30, 40}},
        {"dhe" + box + ":0:0.05", "dhe", {10, 20, 25, 35}},
        {"dhe" + box + "::x:nan:0.5", "dhe", {10, 20, 30, 40}},
        {"\xEF\xBB\xBF"
         "a:b" +
             box + ":0.01:@0.5",
         "a:b",
         {10, 11, 21, 31}},
        {"a" + box + "\r\n" + box + "\r\nb" + box + ": 0.02\r", "ab", {10, 10, 12}},
        {"short:@0.1:0.2\nbad:@0,1:1:1:1:1:1:1:1\nhuge:@1e999:1:1:1:1:1:1:1\nc" + box, "c", {10, 40}},
        {"a" + box + "\n", "", {}},
        {"a" + box + "\nno separator\nb" + box, "", {}},
        {"", "", {}},
    };
    for (const auto& [file, chars, edges] : cases) {
        const PageText page = PageText::parse(file);
        EXPECT_EQ(page.chars, chars) << file;
        EXPECT_EQ(edgesOf(page), edges) << file;
        for (const CharacterRect& rect : page.rects) {
            EXPECT_FLOAT_EQ(rect.top, 0.2F);
            EXPECT_NEAR(rect.height, 0.05, 1e-6);
        }
    }
}

struct Search : ModelTest {
    void writeWords(int pageFile, const QStringList& words) const {
        // The last word gets its box but no newline, because `PageText::parse` returns an empty
        // page for text that ends in one.
        writePackageFile(QString("files/search/search%1.xml").arg(pageFile), words.join(BOX + QString('\n')) + BOX);
    }

    QStringList find(const QString& text) const {
        model->search(text);
        QStringList rows;
        for (const SearchItem& row : *Global::search) {
            const SelectionItem& highlight = Global::searchHighlight.at(size_t(rows.size()));
            EXPECT_EQ(highlight.page, row.page);
            EXPECT_EQ(highlight.rectArray.size(), row.description.size());
            EXPECT_FLOAT_EQ(highlight.rectArray[0].left, 0.1F);
            rows.append(row.description + ' ' + QString::number(row.page));
        }
        EXPECT_EQ(std::ssize(Global::searchHighlight), rows.size());
        return rows;
    }
};

TEST_F(Search, FindsEveryWordThatContainsTheText) {
    for (int pageFile = 1; pageFile <= 8; ++pageFile)
        QFile::remove(inStorage("books/7/files/search/search%1.xml").arg(pageFile));
    writeWords(1, {"Kopertina"});
    writeWords(2, {"kopertina"});
    // Lowering İ yields two code units, so offsets found in a lowered copy of the page would be
    // wrong for the words after it.
    writeWords(5, {"İİ", "Dhe", "", "ËSHTË", "d", "he", "(dhe)", "dhedhe", "Dhe", "a b"});
    ASSERT_TRUE(open());
    const auto results = Global::search;

    EXPECT_EQ(find("DHE"), QStringList({"Dhe 3", "(dhe) 3", "dhedhe 3", "Dhe 3"}));
    EXPECT_EQ(find("është"), QStringList({"ËSHTË 3"}));
    EXPECT_EQ(find("("), QStringList({"(dhe) 3"}));
    EXPECT_EQ(find("kop"), QStringList({"Kopertina -1", "kopertina -2"}));
    EXPECT_EQ(find(" b"), QStringList({"a b 3"}));
    // A lone space finds nothing although "a b" holds one, and "eë" could match only across the
    // end of Dhe and the start of ËSHTË.
    for (const char* nothing : {"", " ", ".", "d.e", "eë"})
        EXPECT_EQ(find(nothing), QStringList()) << nothing;
    EXPECT_EQ(Global::search, results);
}

} // namespace
} // namespace tavelo::test
