// The most memory that this process has held at once, from a moment on: for a figure or a limit of memory that a brief
// peak must not slip past, as it could between two samples.
#pragma once

#include <QFile>

#include <malloc.h>

namespace tavelo::test {

class PeakResidentGrowth {
public:
    PeakResidentGrowth() {
        // What is free goes back to the system first, or work could grow into it unseen.
        ::malloc_trim(0);
        QFile clear("/proc/self/clear_refs");
        _isMeasured = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        _before = status("VmRSS");
    }

    /// False where the system keeps the peak from being reset, so that `bytes` would say nothing.
    bool isMeasured() const { return _isMeasured; }
    /// Over what the process held at the start.
    qint64 bytes() const { return status("VmHWM") - _before; }
    double megabytes() const { return double(bytes()) / (1 << 20); }

private:
    static qint64 status(const QByteArray& field) {
        QFile file("/proc/self/status");
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(field + ':'))
                return line.sliced(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return 0;
    }

    bool _isMeasured = false;
    qint64 _before = 0;
};

} // namespace tavelo::test
