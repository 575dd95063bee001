/*
 * Keeps the words of one language in a shared hash. A list that fails to parse is rejected before
 * the old words are cleared, so those stay in use.
 */
#include "utils/Localization.h"

#include "platform/system/Files.h"
#include "utils/XmlElement.h"

#include <QRegularExpression>

namespace tavelo {

Status Localization::load(const QString& language) {
    const Result<QByteArray> document = files::read(":/words/" + language + ".xml");
    return document ? loadWordList(QString::fromUtf8(*document)) : document.error();
}

Status Localization::loadWordList(const QString& document) {
    const Result<XmlElement> list = XmlElement::parse(document);
    if (!list)
        return list.error();
    _words.clear();
    // If an id occurs twice, the later word replaces the earlier.
    for (const XmlElement& word : list->children("word"))
        _words.insert(word.attribute("id"), word.attribute("value"));
    return {};
}

// "{2} of {1}" filled with 3 and then 10 becomes "3 of 10".
void Localization::fill(QString& text, const QString& value) {
    static const QRegularExpression PLACEHOLDER(R"(\{[0-9]\})");
    if (const QRegularExpressionMatch match = PLACEHOLDER.match(text); match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), value);
}

} // namespace tavelo
