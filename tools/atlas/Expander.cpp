/*
 * Loads a source and its includes into two stores, the templates and everything else, and then
 * expands the latter recursively. Because loading is finished before expansion starts, a template
 * may be used above its definition. Values travel down the recursion, and a chain of Use records
 * tells a content element whose children to show.
 */
#include "Expander.h"

#include "Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace tavelo::art {

namespace {

Attributes filledAttributes(const Element& element, const Attributes& values) {
    static const QRegularExpression placeholder(R"(\{(\w+)\})");

    Attributes attributes = element.attributes;
    for (QString& text : attributes) {
        // The matches come from a copy, as the text changes meanwhile. A replace covers all
        // repeats, so with w = 5, "{w} {w}" becomes "5 5" on the first match and the second finds
        // nothing left.
        const QString pattern = text;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
            if (!values.contains(match.captured(1)))
                throw Error(element.origin, match.captured() + " has no value here");
            text.replace(match.captured(), values.value(match.captured(1)));
        }
    }
    return attributes;
}

} // namespace

Expander::Expander(const QString& path) {
    load(path);
}

std::vector<Element> Expander::expand(const Attributes& values) const {
    return expandAll(_outputs, values, nullptr);
}

void Expander::load(const QString& path) {
    Element root = Element::read(path);
    for (Element& element : root.children) {
        if (element.tag == "include") {
            load(QFileInfo(path).dir().filePath(element.text("file")));
        } else if (element.tag == "template") {
            const QString id = element.text("id");
            if (_templates.contains(id))
                throw Error(element.origin, QString("duplicate template \"%1\"").arg(id));
            // What remains are the defaults for the template's placeholders, which expandOne
            // merges in.
            element.attributes.remove("id");
            _templates.insert(id, element);
        } else {
            _outputs.push_back(std::move(element));
        }
    }
}

std::vector<Element> Expander::expandAll(const std::vector<Element>& elements, const Attributes& values,
                                         const Use* use) const {
    std::vector<Element> expanded;
    for (const Element& element : elements)
        std::ranges::move(expandOne(element, values, use), std::back_inserter(expanded));
    return expanded;
}

std::vector<Element> Expander::expandOne(const Element& element, const Attributes& values, const Use* use) const {
    if (element.tag == "content") {
        // The children given at a use may hold a content element themselves, and that one means
        // the outer use. Passing on the same use would expand them into themselves without end.
        // They do see the values of the template's body.
        if (use && !use->element.children.empty())
            return expandAll(use->element.children, values, use->outer);
        return expandAll(element.children, values, use);
    }

    if (!element.tag.front().isUpper()) {
        return {Element{.tag = element.tag,
                        .attributes = filledAttributes(element, values),
                        .children = expandAll(element.children, values, use),
                        .origin = element.origin}};
    }

    const auto definition = _templates.constFind(element.tag);
    if (definition == _templates.cend())
        throw Error(element.origin, QString("there is no template \"%1\"").arg(element.tag));

    Attributes innerValues = values;
    // Later inserts win: first the surrounding values, then the template's defaults, then the
    // attributes at the use. With size 10 as the default and 16 at the use, the body sees 16.
    innerValues.insert(filledAttributes(*definition, values));
    innerValues.insert(filledAttributes(element, values));
    const Use innerUse{element, use};
    return expandAll(definition->children, innerValues, &innerUse);
}

} // namespace tavelo::art
