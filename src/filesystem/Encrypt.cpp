#include "filesystem/Encrypt.h"

#include <algorithm>
#include <functional>

namespace tavelo {

QByteArray Encrypt::encodeByteArray(QByteArray inputBuffer, const QByteArray& key) {
    Q_ASSERT(!key.isEmpty());
    // Against a long run of the key the compiler can work on many bytes at once.
    constexpr qsizetype KEYS_PER_RUN = 64;
    const QByteArray run = key.repeated(KEYS_PER_RUN);
    for (qsizetype start = 0; start < inputBuffer.size() && !run.isEmpty(); start += run.size()) {
        char* bytes = inputBuffer.data() + start;
        const qsizetype length = std::min(run.size(), inputBuffer.size() - start);
        std::transform(bytes, bytes + length, run.constData(), bytes, std::bit_xor<char>());
    }
    return inputBuffer;
}

void Encrypt::encodePiece(QByteArray& piece, qint64 offset, const QByteArray& key) {
    const qsizetype turn = qsizetype(offset % key.size());
    piece = encodeByteArray(std::move(piece), key.sliced(turn) + key.first(turn));
}

Status Encrypt::encodeFile(const QString& inputFile, const QString& outputFile) {
    const Result<QByteArray> scrambled = readEncryptedFile(inputFile);
    return scrambled ? files::write(outputFile, *scrambled) : scrambled.error();
}

Result<QByteArray> Encrypt::readEncryptedFile(const QString& file, qint64 maxSize) {
    Result<QByteArray> bytes = files::read(file, maxSize);
    if (!bytes)
        return bytes;
    return decodeByteArray(std::move(*bytes));
}

Result<QString> Encrypt::readEncryptedTextFile(const QString& file, qint64 maxSize) {
    const Result<QByteArray> bytes = readEncryptedFile(file, maxSize);
    if (!bytes)
        return bytes.error();
    return QString::fromUtf8(*bytes);
}

} // namespace tavelo
