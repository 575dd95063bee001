// Turns art sources into plain elements: follows <include>, replaces each use of a <template> by its body and fills in
// the {placeholders}. assets/art/README.md describes the notation.
#pragma once

#include "Element.h"

namespace tavelo::art {

class Expander {
public:
    explicit Expander(const QString& path);

    // What the sources hold besides templates, with nothing left to expand.
    std::vector<Element> expand(const Attributes& values) const;

private:
    // A use of a template whose body is being expanded, and the use in whose body that one stands.
    struct Use {
        const Element& element;
        const Use* outer;
    };

    void load(const QString& path);
    std::vector<Element> expandAll(const std::vector<Element>& elements, const Attributes& values,
                                   const Use* use) const;
    std::vector<Element> expandOne(const Element& element, const Attributes& values, const Use* use) const;

    QMap<QString, Element> _templates;
    std::vector<Element> _outputs;
};

} // namespace tavelo::art
