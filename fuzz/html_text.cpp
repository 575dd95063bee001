// Hints, captions and explanations as HTML from a book or another user, turned into plain text.
#include "FuzzSupport.h"

#include "utils/HTMLTextParser.h"

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::environment();
    const QString html = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QString text = HTMLTextParser::parseHTML(html);
    // Each reference gives a character or two, and markup gives at most a line break.
    fuzz::require(text.size() <= html.size(), "the text is no longer than its HTML");
    return 0;
}
