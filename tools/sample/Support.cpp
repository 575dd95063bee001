/*
 * Reads and writes whole files, encodes images in memory and runs jobs in parallel, turning
 * failures of files and images into Error.
 */
#include "sample/Support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrentMap>

namespace tavelo::sample {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A write may only fill QFile's buffer, so a full disk can first show at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Error(QString("cannot write %1: %2").arg(path, file.errorString()));
}

QByteArray encodeImage(const QImage& image, const char* format) {
    constexpr int JPEG_QUALITY = 90;
    QBuffer buffer;
    // The quality of 90 applies to the exact name "JPEG"; -1 leaves other formats at their
    // default.
    if (!image.save(&buffer, format, qstrcmp(format, "JPEG") == 0 ? JPEG_QUALITY : -1))
        throw Error(QString("cannot encode an image as %1").arg(format));
    return buffer.data();
}

void runTogether(const std::vector<Job>& jobs) {
    // Qt Concurrent would wrap an exception in one of its own, and lose the message.
    const auto attempt = [](const Job& job) -> std::exception_ptr {
        // Catching here lets the remaining jobs finish even when one fails.
        try {
            job();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    };
    // The results keep the order of the jobs. If jobs 2 and 5 fail, the exception of job 2 is
    // thrown, even if job 5 failed sooner.
    for (const auto& failure : QtConcurrent::blockingMapped<QList<std::exception_ptr>>(jobs, attempt)) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace tavelo::sample
