// A small XML document as a tree, for files that others wrote. Whatever is missing reads as empty, and a document that
// is built to exhaust the stack or the memory does not parse.
#pragma once

#include "platform/system/Result.h"

#include <QXmlStreamAttributes>

#include <functional>
#include <vector>

namespace tavelo {

class XmlElement {
public:
    /// Gives the root element.
    static Result<XmlElement> parse(const QString& document);
    /// The same for a file that is scrambled, as those of the book packages are.
    static Result<XmlElement> readEncrypted(const QString& file);

    /// False for what `child` gives where there is none.
    explicit operator bool() const { return !_name.isEmpty(); }

    /// The first child of that name.
    const XmlElement& child(const char* name) const;
    /// Those of that name, in order. A list rather than a filtered view: clang 14, which the lint runs, cannot read
    /// the views of GCC 12's library.
    std::vector<std::reference_wrapper<const XmlElement>> children(const char* name) const;

    QString attribute(const char* name) const { return _attributes.value(QLatin1String(name)).toString(); }
    /// All the text inside the element, without the white space around it.
    QString text() const;

private:
    void appendText(QString& text) const;

    QString _name;
    QString _text; ///< Before the first child.
    QString _tail; ///< After this element, before its next sibling.
    QXmlStreamAttributes _attributes;
    std::vector<XmlElement> _children;
};

/// Reads a decimal number, the same in every locale. Anything else, infinity included, is 0.
double toNumber(const QString& text);
/// Cuts the fraction off. The result is limited to a hundred million each way, so sums of a few cannot overflow.
int toWholeNumber(const QString& text);

} // namespace tavelo
