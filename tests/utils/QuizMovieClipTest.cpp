/*
 * Checks how QuizMovieClip reads a movie's header and how it fits the movie's frame into a box.
 * Helpers build small movies byte by byte, compress or inflate them, and decode the sample quiz,
 * so that the same header is read in several forms. Movies that are broken, cut short or of
 * another format must yield an empty frame.
 */
#include "utils/QuizMovieClip.h"
#include "filesystem/Encrypt.h"
#include "support/Sandbox.h"

#include <QtEndian>

namespace tavelo::test {
namespace {

/// Writes bit fields from the highest bit of each byte down, as the movie format has them.
class BitWriter {
public:
    // Takes the low `bits` bits of the value, so a negative number comes out in two's complement.
    // Fields are not aligned to bytes: put(16, 5) fills the top five bits of the first byte, and
    // the next field starts at its sixth.
    void put(qint64 value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit, ++_count) {
            if (_count % 8 == 0)
                _bytes.append('\0');
            _bytes.back() = char(_bytes.back() | ((value >> bit) & 1) << (7 - _count % 8));
        }
    }
    QByteArray bytes() const { return _bytes; }

private:
    QByteArray _bytes;
    int _count = 0;
};

QByteArray littleEndian(quint32 value, int size) {
    // The low byte comes first, so the first `size` bytes keep the value as long as it fits into
    // them. The size may be at most 4.
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.first(size);
}

/// An uncompressed movie with a frame from `left` to `right` and from `top` to `bottom`, in twips, that says it is
/// written in ActionScript 3, and has `padding` empty bytes after its header.
QByteArray plainMovie(int left, int right, int top, int bottom, qsizetype padding = 0) {
    // Sixteen signed bits hold up to 32767 twips, enough for 550 * 20 = 11000. The frame then
    // takes 5 + 4 * 16 = 69 bits, or 9 bytes.
    constexpr int fieldBits = 16;
    BitWriter frame;
    frame.put(fieldBits, 5);
    for (const int edge : {left, right, top, bottom})
        frame.put(edge, fieldBits);
    QByteArray body = frame.bytes() + littleEndian(30 << 8, 2) + littleEndian(1, 2);
    // The first two bytes pack the tag's code 69 above a six-bit length of 4, which must match the
    // four bytes that follow. The two zero bytes at the end close the list of tags.
    body += littleEndian(69 << 6 | 4, 2) + littleEndian(0x08, 4) + QByteArray(padding, '\0') + littleEndian(0, 2);
    // The stated length counts the whole uncompressed file, including the 8 bytes before the body.
    // compressed() keeps it, and inflated() relies on it.
    return "FWS" + littleEndian(10, 1) + littleEndian(quint32(8 + body.size()), 4) + body;
}

/// The same movie with the zlib-compressed body.
QByteArray compressed(const QByteArray& plain) {
    // Qt puts the length in front of the zlib stream.
    return "CWS" + plain.mid(3, 5) + qCompress(plain.mid(8)).mid(4);
}

QByteArray inflated(const QByteArray& movie) {
    const quint32 length = qFromLittleEndian<quint32>(movie.data() + 4);
    QByteArray prefixed(4, '\0');
    // qUncompress() expects the inflated size in front of the stream, high byte first. The movie's
    // own length includes the 8 bytes of the header, which are not in the stream.
    qToBigEndian(length - 8, prefixed.data());
    return "FWS" + movie.mid(3, 5) + qUncompress(prefixed + movie.mid(8));
}

QByteArray sampleQuiz() {
    const Result<QByteArray> scrambled = files::read(SAMPLE_DIR "/books/101/1.0.0/files/quiz/animals.swf");
    // A failed read is reported here and goes on as an empty array, which then fails the caller's
    // check for "CWS".
    EXPECT_TRUE(scrambled);
    return Encrypt::decodeByteArray(scrambled ? *scrambled : QByteArray(), BuildSettings::configured().encryptionKey);
}

TEST(QuizMovieClip, ReadsTheFrameFromThePlainAndTheCompressedHeader) {
    const QByteArray sample = sampleQuiz();
    ASSERT_TRUE(sample.startsWith("CWS"));
    // A mebibyte of zeros still deflates to about a kilobyte, so there are bytes past the 200th to
    // overwrite while the start of the stream stays whole.
    const QByteArray large = plainMovie(0, 550 * 20, 0, 400 * 20, 1 << 20);
    QByteArray brokenAfterItsHeader = compressed(large);
    // A reader that inflated the whole movie would stumble on this.
    for (qsizetype i = 200; i < brokenAfterItsHeader.size(); ++i)
        brokenAfterItsHeader[i] = char(0xff);

    // A pixel is 20 twips and a fraction is dropped: 20 * 64 + 19 = 1299 twips give 64 pixels.
    // Only the distance of the edges counts, so -200 to 1800 gives 100. If either side comes to 0,
    // the whole frame is empty. The arrays with zero bytes inside state their length, because a
    // plain string literal would end at the first one.
    const struct {
        const char* name;
        QByteArray movie;
        QSize frame;
    } cases[] = {
        {"the sample quiz, compressed", sample, {1024, 718}},
        {"the sample quiz, inflated", inflated(sample), {1024, 718}},
        {"a plain movie", plainMovie(0, 550 * 20, 0, 400 * 20), {550, 400}},
        {"the same, compressed", compressed(plainMovie(0, 550 * 20, 0, 400 * 20)), {550, 400}},
        {"a compressed movie broken after its header", brokenAfterItsHeader, {550, 400}},
        {"a frame away from the origin", plainMovie(-200, 1800, 400, 2400), {100, 100}},
        {"a frame of a fraction of a pixel more", plainMovie(0, 20 * 64 + 19, 0, 20 * 48 + 1), {64, 48}},
        {"a frame of 0 x 0", plainMovie(0, 0, 0, 0), {0, 0}},
        {"a frame less than a pixel high", plainMovie(0, 20 * 64, 0, 19), {0, 0}},
        {"a frame inside out", plainMovie(2000, 0, 0, 2000), {0, 0}},
        {"a plain movie cut inside its frame", plainMovie(0, 11000, 0, 8000).first(12), {0, 0}},
        {"a compressed movie cut inside its frame", compressed(plainMovie(0, 11000, 0, 8000)).first(12), {0, 0}},
        {"a compressed movie whose body is no zlib stream", "CWS" + sample.mid(3, 5) + QByteArray(40, 'x'), {0, 0}},
        {"a movie compressed otherwise", "ZWS" + sample.mid(3), {0, 0}},
        {"a movie of version 0", plainMovie(0, 11000, 0, 8000).replace(3, 1, "\0", 1), {0, 0}},
        {"a picture", QByteArray("GIF89a\x10\x00\x10\x00\x80\x00\x00\xff\xff\xff", 16), {0, 0}},
        {"nothing", QByteArray(), {0, 0}},
    };
    for (const auto& [name, movie, frame] : cases)
        EXPECT_EQ(QuizMovieClip::readHeader(movie).frame, frame) << name;

    const QuizMovieClip::Header header = QuizMovieClip::readHeader(sample);
    EXPECT_EQ(header.version, 13);
    EXPECT_TRUE(header.actionScript3);
    EXPECT_FALSE(header.usesNetwork);
}

// The smaller of the two ratios is the scale. For 800 x 400 that is min(1000 / 800, 700 / 400) =
// 1.25, which gives 1000 x 500, and the 200 left over put the top at 50 + 100 = 150. A frame of no
// size has no ratio and gets an empty rectangle.
TEST(QuizMovieClip, FitsTheFrameIntoTheBoxAndCentresIt) {
    const QRectF box(10, 50, 1000, 700);
    const struct {
        const char* name;
        QSize frame;
        QRect placed;
    } cases[] = {
        {"wider than the box", {800, 400}, {10, 150, 1000, 500}},
        {"taller than the box", {300, 600}, {335, 50, 350, 700}},
        {"larger, with the box's proportions", {2000, 1400}, {10, 50, 1000, 700}},
        {"smaller, and so enlarged", {100, 100}, {160, 50, 700, 700}},
        {"of no size", {0, 0}, {}},
    };
    for (const auto& [name, frame, placed] : cases)
        EXPECT_EQ(QuizMovieClip::fit(frame, box), placed) << name;
}

} // namespace
} // namespace tavelo::test
