#include "utils/HTMLTextParser.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tavelo {
namespace {

/// Qt knows the names. What it gets here is one reference and nothing else.
QString decodeReference(const QString& reference) {
    static QHash<QString, QString> known;
    constexpr qsizetype MAX_KNOWN = 1024;
    if (const auto text = known.constFind(reference); text != known.cend())
        return *text;
    const QString text =
        QTextDocumentFragment::fromHtml("<pre>[" + reference + "]</pre>").toPlainText().mid(1).chopped(1);
    if (known.size() < MAX_KNOWN)
        known.insert(reference, text);
    return text;
}

bool isBlock(const QString& tag) {
    static const QStringList BLOCKS = {"p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote", "pre"};
    return BLOCKS.contains(tag, Qt::CaseInsensitive);
}

} // namespace

QString HTMLTextParser::parseHTML(const QString& value) {
    // Whatever is left open runs to the end, so that no part of a hostile text is read twice.
    static const QRegularExpression MARKUP(R"(<!--.*?(?:-->|\z))"
                                           R"(|<(script|style)\b.*?(?:</\1\s*>|\z))"
                                           R"(|<[/!?]?(?<tag>[a-z][a-z0-9]*+)(?:=\s*+"[^"]*+"|=\s*+'[^']*+'|[^>])*+>?)"
                                           R"(|(?<reference>&#?[a-z0-9]{1,9};))",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    QString text;
    qsizetype position = 0;
    bool afterBlock = false;
    const auto appendRun = [&](QStringView run) {
        // White space between two blocks is only how the source was laid out.
        if (run.isEmpty() || (afterBlock && run.trimmed().isEmpty()))
            return;
        text += run;
        afterBlock = false;
    };

    for (const QRegularExpressionMatch& match : MARKUP.globalMatch(value)) {
        appendRun(QStringView(value).sliced(position, match.capturedStart() - position));
        position = match.capturedEnd();

        const QString tag = match.captured("tag");
        if (match.hasCaptured(u"reference")) {
            appendRun(decodeReference(match.captured()));
        } else if (tag.compare("br", Qt::CaseInsensitive) == 0) {
            text += '\n';
        } else if (isBlock(tag)) {
            if (!text.isEmpty() && !text.endsWith('\n'))
                text += '\n';
            afterBlock = true;
        }
    }
    appendRun(QStringView(value).sliced(position));

    // The last block ends its line, but starts no empty one.
    if (afterBlock && text.endsWith('\n'))
        text.chop(1);
    return text;
}

} // namespace tavelo
