/*
 * Hands addresses and link targets to one opener and compares what the sandbox's desktop was asked
 * to open. The opener is reused from case to case, so its address and target are those of the
 * latest action.
 */
#include "net/OpenURL.h"
#include "support/Sandbox.h"

namespace tavelo::test {
namespace {

struct OpenURLTest : RuntimeTest {
    OpenURL opener;

    /// What reached the desktop.
    QList<QUrl> open(const QString& url, const QString& target = {}) {
        // Cleared first, so that the result holds what this one action opened and an empty list
        // means that it was refused.
        desktop.opened.clear();
        opener.takeAction({{"url", url}, {"linkTarget", target}});
        return desktop.opened;
    }
};

TEST_F(OpenURLTest, OnlyWebAndMailAddressesReachTheBrowser) {
    const struct {
        QString url;
        QString opened; ///< Empty for nothing.
    } cases[] = {
        {"https://example.org/lakes?a=1#b", "https://example.org/lakes?a=1#b"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://EXAMPLE.ORG/Page", "https://EXAMPLE.ORG/Page"},
        {"www.example.org/x", "http://www.example.org/x"},
        {"WwW.example.org", "http://WwW.example.org"},
        {"mailto:teacher@example.org", "mailto:teacher@example.org"},
        {"MAILTO:teacher@example.org", "mailto:teacher@example.org"},
        {"", ""},
        {"file:///usr/bin/xterm", ""},
        {"FILE:/etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org/a", ""},
        {"smb://server/share", ""},
        {"example.org", ""},
    };
    for (const auto& [url, opened] : cases) {
        const QList<QUrl> reached = open(url);
        if (opened.isEmpty())
            EXPECT_TRUE(reached.isEmpty()) << qPrintable(url);
        else
            EXPECT_EQ(reached, QList{QUrl(opened)}) << qPrintable(url);
        // The address is kept as it was given, even when nothing was opened.
        EXPECT_EQ(opener.URL(), url);
    }
}

TEST_F(OpenURLTest, TargetsAreNormalisedWithoutRegardToCase) {
    // One leading underscore is optional and case is ignored. Nothing is trimmed, so "self " and
    // "__self" are unknown names and fall back to "_blank".
    const std::pair<QString, QString> cases[] = {
        {"SELF", "_self"},     {"_Self", "_self"},     {"top", "_top"},      {"_TOP", "_top"},
        {"Parent", "_parent"}, {"_parent", "_parent"}, {"BLANK", "_blank"},  {"_blank", "_blank"},
        {"", "_blank"},        {"_new", "_blank"},     {"__self", "_blank"}, {"self ", "_blank"},
    };
    for (const auto& [target, normalised] : cases) {
        open("https://example.org", target);
        EXPECT_EQ(opener.linkTarget(), normalised) << qPrintable(target);
    }
    // A missing target is treated like an empty one.
    opener.takeAction({{"url", "https://example.org"}});
    EXPECT_EQ(opener.linkTarget(), "_blank");
}

} // namespace
} // namespace tavelo::test
