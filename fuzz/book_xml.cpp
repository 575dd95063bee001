// A package's description and outline, as the reader takes them apart once they are unscrambled: the tree, the numbers
// and the page marks with their HTML hints.
#include "FuzzSupport.h"

#include "model/Annotation.h"
#include "utils/XmlElement.h"

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::environment();
    const Result<XmlElement> root = XmlElement::parse(QString::fromUtf8(fuzz::bytesOf(data, size)));
    if (!root)
        return 0;
    for (const char* number : {"thumbs", "p", "l"}) {
        const int whole = toWholeNumber(root->child(number).text());
        fuzz::require(whole >= -100'000'000 && whole <= 100'000'000, "whole numbers stay within their limits");
        fuzz::require(qIsFinite(toNumber(root->child(number).text())), "numbers are finite");
    }
    Annotation::read(root->child("pagesAnnos"));
    return 0;
}
