// The content scrambler of the book packages: each byte is combined by exclusive or with a byte of the key, in turn, so
// the same operation scrambles and unscrambles. It keeps files from being opened casually, and is no protection for a
// secret.
#pragma once

#include "platform/system/Files.h"

namespace tavelo {

class Encrypt {
public:
    Encrypt() = delete;

    /// Set at the start from the settings of the build.
    static inline QByteArray ENCRYPTION_KEY;

    static QByteArray encodeByteArray(QByteArray inputBuffer, const QByteArray& key = ENCRYPTION_KEY);
    /// The same for a piece of a larger whole that begins at `offset` in it.
    static void encodePiece(QByteArray& piece, qint64 offset, const QByteArray& key = ENCRYPTION_KEY);
    static QByteArray decodeByteArray(QByteArray inputBuffer, const QByteArray& key = ENCRYPTION_KEY) {
        return encodeByteArray(std::move(inputBuffer), key);
    }

    /// After a failure an existing output file is as it was.
    static Status encodeFile(const QString& inputFile, const QString& outputFile);

    static Result<QByteArray> readEncryptedFile(const QString& file, qint64 maxSize = files::ANY_SIZE);
    /// The text is UTF-8.
    static Result<QString> readEncryptedTextFile(const QString& file, qint64 maxSize = files::ANY_SIZE);
};

} // namespace tavelo
