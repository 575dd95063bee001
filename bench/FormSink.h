// A listener that takes uploads of a form, as the explanations' upload sends it, and keeps of the file in it only how
// many bytes came and their checksum: a form of hundreds of megabytes then takes no memory here, and what arrived can
// still be told from what was sent.
#pragma once

#include <QCryptographicHash>
#include <QTcpServer>

#include <optional>

namespace tavelo::bench {

class FormSink {
public:
    /// The checksum of the file's bytes, and of a file's.
    static constexpr QCryptographicHash::Algorithm CHECKSUM = QCryptographicHash::Md5;

    /// `fileField` names the form's last field, which holds the file, encoded as the upload encodes it.
    explicit FormSink(const QByteArray& fileField);

    /// On a free port of this machine.
    bool listen();
    quint16 port() const { return _server.serverPort(); }

    /// Once a whole form has arrived, and has been answered.
    bool hasArrived() const { return _hasArrived; }
    qint64 fileBytes() const { return _fileBytes; }
    QByteArray fileChecksum() const { return _checksum.result(); }
    /// For the next form.
    void clear();

private:
    void take(const QByteArray& bytes);
    void takeBody(const QByteArray& bytes);
    /// Decodes what of the field's value can be decoded so far, or all of it at the end.
    void decode(bool isEnd);

    const QByteArray _fieldStart;
    QTcpServer _server;
    QByteArray _head;
    std::optional<qint64> _remaining;
    /// Of the body until the file's field begins, and then what of its value is not yet decoded.
    QByteArray _pending;
    bool _isInField = false;
    QByteArray _base64;
    qint64 _fileBytes = 0;
    QCryptographicHash _checksum{CHECKSUM};
    bool _hasArrived = false;
};

} // namespace tavelo::bench
