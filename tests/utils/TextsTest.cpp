/*
 * Checks the texts a reader sees: the two word lists, the filling of their placeholders, and the
 * reduction of HTML to plain text. Localization keeps the loaded list as shared state, so a test
 * loads the list it needs before it asks for a word.
 */
#include "platform/system/Files.h"
#include "support/Sandbox.h"
#include "utils/HTMLTextParser.h"
#include "utils/Localization.h"
#include "utils/XmlElement.h"

namespace tavelo::test {
namespace {

QStringList keysOf(const QString& language) {
    const Result<XmlElement> list = XmlElement::parse(*files::read(":/words/" + language + ".xml"));
    QStringList keys;
    for (const XmlElement& word : list->children("word")) {
        keys.append(word.attribute("id"));
        EXPECT_FALSE(word.attribute("value").trimmed().isEmpty()) << qPrintable(keys.last());
    }
    // Sorting makes the comparison independent of the order in the files, and keeps a key that
    // occurs twice.
    keys.sort();
    return keys;
}

TEST(Words, BothListsHoldTheSameKeysAndTheNeededPlaceholders) {
    QStringList keys = keysOf("en");
    EXPECT_EQ(keys, keysOf("al"));
    // The return value is the number of keys removed, so 0 proves that each occurs once.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    EXPECT_EQ(keys.size(), 141);

    for (const char* language : {"en", "al"}) {
        ASSERT_TRUE(Localization::load(language));
        for (const char* key : {"connection_login_message", "explanations_rating_text"})
            EXPECT_EQ(Localization::getWord(key, "@", "@").count('@'), 1) << language << ' ' << key;
    }
}

TEST(Words, ValuesFillThePlaceholdersInTheOrderOfTheText) {
    // The later of two words with the same id wins.
    ASSERT_TRUE(Localization::loadWordList(R"(<localization>
        <word id="a" value="old"/><word id="a" value="{2} {1}&#xA;{12} {3}"/></localization>)"));
    EXPECT_EQ(Localization::getWord("a", "x", 1234), "x 1234\n{12} {3}");
    // Each value goes into the first placeholder then in the text, whatever its number. "{0}%1"
    // replaces {2} and brings a {0} of its own, which 1.5 fills next; %1 means nothing here.
    EXPECT_EQ(Localization::getWord("a", "{0}%1", 1.5), "1.5%1 {1}\n{12} {3}");
    EXPECT_EQ(Localization::getWord("unknown", 1), "");
}

TEST(Html, BecomesPlainText) {
    // A > inside a quoted attribute does not end the tag, and a < before a space starts none.
    // Decoded &lt;b&gt; stays as text, an unknown entity is left alone, and an unclosed script
    // swallows the rest.
    const std::pair<const char*, const char*> cases[] = {
        {"Photo", "Photo"},
        {"<P ALIGN=\"LEFT\"><FONT FACE='a>b'>Ice &amp; <b>snow</b></FONT></P>", "Ice & snow"},
        {"<p>one</p>\n  <p>two<br/>three</p><ul><li>four</li></ul>five", "one\ntwo\nthree\nfour\nfive"},
        {"uj&euml; &#231;aj &#xEB; &lt;b&gt; &nosuch; a&b", "ujë çaj ë <b> &nosuch; a&b"},
        {"1 < 2 > 0\nnext", "1 < 2 > 0\nnext"},
        {"a<!-- <p> -->b<style>p {}</style>c<img src='http://127.0.0.1/x'>d<script>e", "abcd"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HTMLTextParser::parseHTML(html), text);
}

} // namespace
} // namespace tavelo::test
