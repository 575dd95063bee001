// Turns the HTML fragments of a book, or of another user, into plain text. No document is built from them, so nothing
// that they name is ever loaded.
#pragma once

#include <QString>

namespace tavelo {

class HTMLTextParser {
public:
    HTMLTextParser() = delete;

    /// Drops the markup and decodes character references. Line breaks and block elements end a line.
    static QString parseHTML(const QString& value);
};

} // namespace tavelo
