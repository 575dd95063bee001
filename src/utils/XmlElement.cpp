/*
 * Turns XML text into a tree that owns its nodes and is searched by element name. `readEncrypted`
 * passes the text of a scrambled file to `parse`, which builds the tree in one pass with a stack
 * of open elements. Text is kept in pieces around the child elements, and `appendText` joins them
 * again in document order.
 */
#include "utils/XmlElement.h"

#include "filesystem/Encrypt.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace tavelo {
namespace {

constexpr qint64 MAX_FILE_BYTES = 32 * 1024 * 1024;
// The bottom entry of the stack, the document, counts too: 63 nested elements pass, a 64th fails.
// This also bounds the recursion of `appendText`.
constexpr size_t MAX_DEPTH = 64;
constexpr qsizetype MAX_NODES = 1'000'000;

} // namespace

Result<XmlElement> XmlElement::parse(const QString& document) {
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);

    // The elements that are open, under one that stands for the document.
    std::vector<XmlElement> open(1);
    qsizetype nodes = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            XmlElement& element = open.emplace_back();
            element._name = xml.qualifiedName().toString();
            element._attributes = xml.attributes();
            nodes += 1 + element._attributes.size();
        } else if (token == QXmlStreamReader::EndElement) {
            XmlElement element = std::move(open.back());
            open.pop_back();
            open.back()._children.push_back(std::move(element));
        } else if (token == QXmlStreamReader::Characters) {
            // When text x, a child and text y follow each other, x goes to the element's `_text`
            // and y to the child's `_tail`.
            XmlElement& element = open.back();
            (element._children.empty() ? element._text : element._children.back()._tail) += xml.text();
        } else if (token == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            xml.raiseError("entities may not be declared");
        }
        // An element with two attributes counts as 3 nodes. A raised error makes `atEnd` true,
        // which ends the loop.
        if (open.size() > MAX_DEPTH || nodes > MAX_NODES)
            xml.raiseError("the document is too deep or too large");
    }
    if (xml.hasError() || open.front()._children.empty())
        return Error{QString("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())};
    return std::move(open.front()._children.front());
}

Result<XmlElement> XmlElement::readEncrypted(const QString& file) {
    const Result<QString> document = Encrypt::readEncryptedTextFile(file, MAX_FILE_BYTES);
    if (!document)
        return document.error();
    Result<XmlElement> root = parse(*document);
    if (!root)
        return Error{file + ": " + root.error().message};
    return root;
}

const XmlElement& XmlElement::child(const char* name) const {
    // A miss gives this nameless, childless element, so calls can be chained through elements that
    // are not there.
    static const XmlElement NONE;
    const auto first = std::find_if(_children.begin(), _children.end(),
                                    [name](const XmlElement& c) { return c._name == QLatin1String(name); });
    return first == _children.end() ? NONE : *first;
}

std::vector<std::reference_wrapper<const XmlElement>> XmlElement::children(const char* name) const {
    std::vector<std::reference_wrapper<const XmlElement>> named;
    for (const XmlElement& c : _children)
        if (c._name == QLatin1String(name))
            named.emplace_back(c);
    return named;
}

QString XmlElement::text() const {
    QString text;
    appendText(text);
    return text.trimmed();
}

void XmlElement::appendText(QString& text) const {
    text += _text;
    for (const XmlElement& child : _children) {
        child.appendText(text);
        text += child._tail;
    }
}

double toNumber(const QString& text) {
    const double number = text.toDouble();
    return std::isfinite(number) ? number : 0;
}

int toWholeNumber(const QString& text) {
    constexpr double LIMIT = 1e8;
    // Limited before the cast, because converting a double outside the range of int is undefined:
    // "3e9" gives 100000000, "-2.7" gives -2.
    return int(std::clamp(toNumber(text), -LIMIT, LIMIT));
}

} // namespace tavelo
