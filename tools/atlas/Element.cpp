/*
 * Reads XML into a tree of values and writes such a tree back. Reading keeps the place of each
 * element, so that the typed accessors can name it when an attribute is wrong, even long after the
 * file is closed.
 */
#include "Element.h"

#include "Error.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tavelo::art {

namespace {

QString placeOf(const QXmlStreamReader& reader, const QString& path) {
    return path + ':' + QString::number(reader.lineNumber());
}

// Expects the reader on a start tag and leaves it on the matching end tag, which is what lets the
// caller's loop go on to the next sibling.
Element readElement(QXmlStreamReader& reader, const QString& path) {
    Element element{.tag = reader.name().toString(), .origin = placeOf(reader, path)};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    while (reader.readNextStartElement())
        element.children.push_back(readElement(reader, path));
    return element;
}

void writeElement(QXmlStreamWriter& writer, const Element& element) {
    writer.writeStartElement(element.tag);
    for (const auto& [name, value] : element.attributes.asKeyValueRange())
        writer.writeAttribute(name, value);
    for (const Element& child : element.children)
        writeElement(writer, child);
    writer.writeEndElement();
}

} // namespace

Element Element::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path, "cannot be read: " + file.errorString());

    QXmlStreamReader reader(&file);
    reader.readNextStartElement();
    Element root = readElement(reader, path);
    // One check at the end is enough: after an error readNextStartElement returns false at each
    // level, so the recursion unwinds with a partial tree, which is dropped here.
    if (reader.hasError())
        throw Error(placeOf(reader, path), reader.errorString());
    return root;
}

QString Element::text(const QString& name) const {
    if (!attributes.contains(name))
        throw Error(origin, QString("<%1> needs the attribute \"%2\"").arg(tag, name));
    return attributes.value(name);
}

double Element::number(const QString& name) const {
    bool isNumber = false;
    const double value = text(name).toDouble(&isNumber);
    if (!isNumber)
        throw Error(origin, QString("%1=\"%2\" is not a number").arg(name, text(name)));
    return value;
}

// The fallback stands in for an absent attribute only; one that is present but not a number still
// throws.
double Element::number(const QString& name, double fallback) const {
    return attributes.contains(name) ? number(name) : fallback;
}

QByteArray Element::toXml() const {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writeElement(writer, *this);
    writer.writeEndDocument();
    return xml;
}

} // namespace tavelo::art
