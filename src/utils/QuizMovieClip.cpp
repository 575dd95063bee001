#include "utils/QuizMovieClip.h"

#include "filesystem/Encrypt.h"
#include "filesystem/MediaReference.h"
#include "platform/system/Trace.h"

#include <QtEndian>

#include <zlib.h>

namespace tavelo {
namespace {

constexpr int TWIPS_PER_PIXEL = 20;
/// The signature, the version and the length, which are never compressed.
constexpr qsizetype PREFIX_BYTES = 8;
/// The frame rectangle at its largest, the frame rate and count, and the first tag in its long form with the file's
/// attributes: all of the header that is read.
constexpr qsizetype BODY_BYTES = 17 + 4 + 6 + 4;
constexpr int FILE_ATTRIBUTES_TAG = 69;
/// More than any quiz takes, and less than would strain the memory.
constexpr qint64 MAX_MOVIE_BYTES = 256 << 20;

/// Reads the bit fields of the frame rectangle, from the highest bit of each byte down.
class BitReader {
public:
    explicit BitReader(QByteArrayView bytes) : _bytes(bytes) {}

    std::optional<quint32> take(int count) {
        if (_bit + count > _bytes.size() * 8)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < count; ++i, ++_bit)
            value = value << 1 | ((quint8(_bytes[_bit / 8]) >> (7 - _bit % 8)) & 1);
        return value;
    }

    std::optional<qint64> takeSigned(int count) {
        const std::optional<quint32> value = take(count);
        if (!value || count == 0)
            return value;
        return qint64(*value) - (*value >> (count - 1) ? qint64(1) << count : 0);
    }

    /// The first whole byte after what was read.
    qsizetype end() const { return (_bit + 7) / 8; }

private:
    QByteArrayView _bytes;
    qsizetype _bit = 0;
};

/// At most `size` bytes from the start of a zlib stream; fewer where it ends or breaks before.
QByteArray inflateStart(QByteArrayView compressed, qsizetype size) {
    QByteArray plain(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = uInt(std::min<qsizetype>(compressed.size(), std::numeric_limits<uInt>::max()));
    stream.next_out = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_out = uInt(size);
    // With a full output inflate stops, so no more of the movie is inflated than the header.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    plain.resize(size - stream.avail_out);
    inflateEnd(&stream);
    return result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR ? plain : QByteArray();
}

} // namespace

QuizMovieClip::Header QuizMovieClip::readHeader(QByteArrayView movie) {
    if (movie.size() < PREFIX_BYTES)
        return {};
    const QByteArrayView signature = movie.first(3);
    const int version = quint8(movie[3]);
    const quint32 length = qFromLittleEndian<quint32>(movie.data() + 4);
    if ((signature != "FWS" && signature != "CWS") || version == 0 || length < PREFIX_BYTES)
        return {};
    const QByteArrayView rest = movie.sliced(PREFIX_BYTES);
    const QByteArray body = signature == "CWS" ? inflateStart(rest, BODY_BYTES)
                                               : rest.first(std::min(rest.size(), BODY_BYTES)).toByteArray();

    BitReader bits(body);
    const std::optional<quint32> fieldBits = bits.take(5);
    std::array<std::optional<qint64>, 4> edges; // left, right, top, bottom
    for (auto& edge : edges)
        edge = bits.takeSigned(int(fieldBits.value_or(0)));
    if (!fieldBits || !edges[3])
        return {};
    const QSize frame(int((*edges[1] - *edges[0]) / TWIPS_PER_PIXEL), int((*edges[3] - *edges[2]) / TWIPS_PER_PIXEL));
    if (frame.width() <= 0 || frame.height() <= 0)
        return {};

    Header header{.version = version, .frame = frame};
    // The frame rate and count, then the first tag, which from version 8 on tells how the movie runs.
    const QByteArrayView tags = QByteArrayView(body).sliced(std::min(bits.end() + 4, body.size()));
    if (tags.size() >= 2) {
        const quint16 code = qFromLittleEndian<quint16>(tags.data());
        const qsizetype flagsAt = (code & 0x3f) == 0x3f ? 6 : 2;
        if (code >> 6 == FILE_ATTRIBUTES_TAG && tags.size() > flagsAt) {
            const quint8 flags = quint8(tags[flagsAt]);
            header.actionScript3 = flags & 0x08;
            header.usesNetwork = flags & 0x01;
        }
    }
    return header;
}

QuizMovieClip::QuizMovieClip(QObject* parent) : QObject(parent) {
    _player.addEventListener(Event::COMPLETE, this, &QuizMovieClip::onLoaded);
}

void QuizMovieClip::setMc(const QString& reference) {
    _player.unload();
    _frame = QSize(0, 0);
    _box = {};

    const std::optional<QString> path = resolveBookReference(reference);
    if (!path) {
        qCWarning(trace).noquote() << "The quiz names no file of the book:" << reference;
        return;
    }
    Result<QByteArray> movie = Encrypt::readEncryptedFile(*path, MAX_MOVIE_BYTES);
    if (!movie) {
        qCWarning(trace).noquote() << "Cannot read the quiz -" << movie.error().message;
        return;
    }
    const Header header = readHeader(*movie);
    // The player would show an error screen of its own for what is no movie.
    if (header.frame.isEmpty()) {
        qCWarning(trace).noquote() << "The quiz is no movie:" << *path;
        return;
    }
    qCDebug(trace).noquote() << "Quiz movie of version" << header.version << "with a frame of" << header.frame.width()
                             << "x" << header.frame.height() << (header.actionScript3 ? "in ActionScript 3" : "")
                             << (header.usesNetwork ? "that asks for the network" : "");
    _frame = header.frame;
    _player.load(std::move(*movie));
}

void QuizMovieClip::addToStage(Window&) {
    _player.raise();
}

void QuizMovieClip::removeFromStage(Window&) {
    _player.unload();
    _frame = QSize(0, 0);
    _box = {};
}

QRect QuizMovieClip::fit(QSize frame, const QRectF& box) {
    if (frame.isEmpty() || box.isEmpty())
        return {};
    const qreal movieRatio = qreal(frame.width()) / frame.height();
    const QSizeF fitted = movieRatio < box.width() / box.height() ? QSizeF(box.height() * movieRatio, box.height())
                                                                  : QSizeF(box.width(), box.width() / movieRatio);
    const QRectF placed(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    // Each edge is rounded by itself, so that none leaves the box.
    return QRect(QPoint(qRound(placed.left()), qRound(placed.top())),
                 QPoint(qRound(placed.right()) - 1, qRound(placed.bottom()) - 1));
}

void QuizMovieClip::updatePosition(qreal x, qreal y, qreal width, qreal height) {
    if (!holdsMovie())
        return;
    _box = fit(_frame, QRectF(x, y, width, height));
    _player.setGeometry(_box);
}

void QuizMovieClip::onLoaded() {
    _player.raise();
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace tavelo
