/*
 * Checks three groups of static helpers on Global: the description of a bookmark drawn from the
 * contents, the user marks stored per page, and the cropping of text. The first two work on static
 * state, so those tests assign Global::toc or Global::userAnnotations before they ask anything of
 * it.
 */
#include "utils/Global.h"
#include "support/Sandbox.h"

namespace tavelo::test {
namespace {

ContentItem chapter(const QString& title, int page, const QList<int>& subEntryPages = {}) {
    ContentItem item{.title = title, .page = page};
    for (const int subPage : subEntryPages)
        item.items.push_back({.title = QString::number(subPage), .page = subPage, .level = ContentItem::SUB_ENTRY});
    return item;
}

TEST(Bookmarks, AreDescribedByTheContents) {
    const ContentItem first = chapter("A", 5, {5, 9, 14});
    // The second entry 14 and those of B stand only inside their chapter's items, not in the list
    // itself. Page 7 belongs to entry 5, the last begun before it, while page 21 already takes B's
    // 23.
    Global::toc =
        makeList<ContentItem>({first, first.items[0], first.items[1], chapter("B", 20, {23, 26}), chapter("C", 30)});
    const std::pair<int, const char*> cases[] = {{4, ""},   {5, "A"},  {7, "A\n5"},   {9, "A\n9"},
                                                 {16, "A"}, {20, "A"}, {21, "B\n23"}, {31, ""}};
    for (const auto& [page, description] : cases)
        EXPECT_EQ(Global::getBookmarkDescriptionByPage(page), description) << page;

    Global::toc = makeList<ContentItem>({chapter("A", 5), chapter("B", 5)});
    EXPECT_EQ(Global::getBookmarkDescriptionByPage(5), "AB");
}

TEST(UserMarks, LiveOnlyOnPagesThatHaveAnEntry) {
    Global::userAnnotations = {{0}, {1}};
    const auto mark = std::make_shared<AnnotationItem>();
    // The smallest int has no positive counterpart, so it covers page arithmetic that changes the
    // sign.
    for (const int page : {-1, 0, 3, std::numeric_limits<int>::min()}) {
        Global::addUserAnnotationToPage(page, mark);
        Global::updateUserAnnotationOnPage(page, mark);
        EXPECT_FALSE(Global::removeUserAnnotationFromPage(page, mark));
    }
    Global::updateUserAnnotationOnPage(2, mark);
    // Updating a mark that is not there adds it, and a second update must not add it twice. Page 2
    // is stored at index 1.
    Global::updateUserAnnotationOnPage(2, mark);
    EXPECT_EQ(Global::userAnnotations[0].items.size(), 0);
    EXPECT_EQ(Global::userAnnotations[1].items.size(), 1);
    // Marks are matched by identity: an equal copy removes nothing.
    EXPECT_FALSE(Global::removeUserAnnotationFromPage(2, std::make_shared<AnnotationItem>(*mark)));
    EXPECT_TRUE(Global::removeUserAnnotationFromPage(2, mark));
}

TEST(Cropping, CutsOnlyWhatIsLongerAndNeverHalfACharacter) {
    EXPECT_EQ(Global::cropText("abc", 3), "abc");
    EXPECT_EQ(Global::cropText("abcdef", 3), "abc...");
    // The emoji takes two UTF-16 units, so a cut after the third would halve it.
    EXPECT_EQ(Global::cropText("ab😀", 3), "ab...");
}

} // namespace
} // namespace tavelo::test
