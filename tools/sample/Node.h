// An element of a content file, as a plain value that any thread may read and that code can build as well.
#pragma once

#include <QHash>
#include <QPointF>
#include <QString>

#include <vector>

namespace tavelo::sample {

struct Node {
    QString name;
    QHash<QString, QString> attributes = {};
    QString text = {};
    std::vector<Node> children = {};

    /// Reads the file of that name in content/. Runs of white space become one space.
    static Node read(const QString& fileName);

    QString operator[](const char* key) const { return attributes.value(key); }
    bool has(const char* key) const { return attributes.contains(key); }
    qreal number(const char* key, qreal fallback = 0) const;
    /// An attribute written as "x y".
    QPointF point(const char* key) const;

    /// The children of one kind.
    std::vector<const Node*> all(const char* childName) const;
};

} // namespace tavelo::sample
