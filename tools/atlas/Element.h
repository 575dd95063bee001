// An XML element as a plain value. Art sources, icons and the SVG made from them are all trees of these.
#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace tavelo::art {

using Attributes = QMap<QString, QString>;

struct Element {
    QString tag;
    Attributes attributes = {};
    std::vector<Element> children = {};
    QString origin = {}; // "file:line", for messages

    // The root element of a file. Text and comments are dropped.
    static Element read(const QString& path);

    // These two fail on an attribute that is missing or malformed.
    QString text(const QString& name) const;
    double number(const QString& name) const;

    double number(const QString& name, double fallback) const;

    QByteArray toXml() const;
};

} // namespace tavelo::art
