/*
 * Reads a content file into a tree of plain nodes by recursive descent, and answers typed
 * questions about their attributes. Parse errors merely end the descent; `Node::read` checks for
 * them once the tree is built, so a damaged file yields an exception and no partial tree.
 */
#include "sample/Node.h"

#include "sample/Support.h"

#include <QXmlStreamReader>

namespace tavelo::sample {
namespace {

Node readElement(QXmlStreamReader& xml) {
    Node node{xml.name().toString()};
    for (const auto& attribute : xml.attributes())
        node.attributes.insert(attribute.name().toString(), attribute.value().toString().simplified());
    // A nested call consumes its child's end tag, so an end tag seen here is this element's own.
    // Text before and after children is joined into one string.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            node.children.push_back(readElement(xml));
        else if (xml.isCharacters())
            node.text += xml.text();
    }
    node.text = node.text.simplified();
    return node;
}

} // namespace

Node Node::read(const QString& fileName) {
    QXmlStreamReader xml(readFile(SOURCE_DIR "/content/" + fileName));
    xml.readNextStartElement();
    Node root = readElement(xml);
    if (xml.hasError())
        throw Error(QString("%1, line %2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString()));
    return root;
}

// The fallback stands in for a missing attribute only; one that is no number gives 0.
qreal Node::number(const char* key, qreal fallback) const {
    return has(key) ? (*this)[key].toDouble() : fallback;
}

QPointF Node::point(const char* key) const {
    const QString value = (*this)[key];
    return {value.section(' ', 0, 0).toDouble(), value.section(' ', 1, 1).toDouble()};
}

// The pointers lead into `children`, so this node must outlive them and its children must stay
// unchanged meanwhile.
std::vector<const Node*> Node::all(const char* childName) const {
    std::vector<const Node*> found;
    for (const Node& child : children) {
        if (child.name == childName)
            found.push_back(&child);
    }
    return found;
}

} // namespace tavelo::sample
