// The start of a quiz movie, plain or compressed, and where its frame would lie in a box.
#include "FuzzSupport.h"

#include "utils/QuizMovieClip.h"

using namespace tavelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuizMovieClip::Header header =
        QuizMovieClip::readHeader(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (header.frame.isEmpty()) {
        fuzz::require(header.frame == QSize(0, 0), "bytes that are no movie have no frame");
        return 0;
    }
    fuzz::require(header.version > 0, "a movie has a version");
    const QRectF box(10, 20, 800, 600);
    const QRect fitted = QuizMovieClip::fit(header.frame, box);
    fuzz::require(fitted.isEmpty() || box.contains(QRectF(fitted)), "a fitted movie lies in its box");
    return 0;
}
