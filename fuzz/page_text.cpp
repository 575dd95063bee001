// A page's word file, unscrambled. The search and the selection index the characters, their boxes and the word lengths
// alike, so all three must agree for any input.
#include "FuzzSupport.h"

#include "model/PageText.h"

#include <numeric>

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PageText page = PageText::parse({reinterpret_cast<const char*>(data), size});
    fuzz::require(page.rects.size() == page.chars.size(), "every character has a box");
    fuzz::require(std::accumulate(page.wordLengths.begin(), page.wordLengths.end(), qsizetype(0)) == page.chars.size(),
                  "the words cover the characters");
    for (qsizetype i = 0; i < page.rects.size(); ++i) {
        const QRectF box = page.rects[i].toRectF();
        fuzz::require(qIsFinite(box.left()) && qIsFinite(box.top()) && qIsFinite(box.width()) &&
                          qIsFinite(box.height()),
                      "boxes are finite");
    }
    return 0;
}
