// Keeps the lines of the application's trace that hold a given text, while it lives, or of every log, Qt's own among
// them. One at a time.
#pragma once

#include <QMutex>
#include <QStringList>

namespace tavelo::test {

class TraceRecorder {
public:
    enum class Source { Trace, AnyLog };

    explicit TraceRecorder(QString wanted, Source source = Source::Trace) {
        const QMutexLocker lock(&_mutex);
        _wanted = std::move(wanted);
        _source = source;
        _lines.clear();
        _usual = qInstallMessageHandler(&TraceRecorder::hear);
    }
    ~TraceRecorder() { qInstallMessageHandler(_usual); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    /// Gives the lines since the last call.
    static QStringList take() {
        const QMutexLocker lock(&_mutex);
        return std::exchange(_lines, {});
    }

private:
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& line) {
        {
            const QMutexLocker lock(&_mutex);
            const bool isHeard = _source == Source::AnyLog || qstrcmp(context.category, "tavelo") == 0;
            if (isHeard && line.contains(_wanted))
                _lines.append(line);
        }
        _usual(type, context, line);
    }

    static inline QMutex _mutex;
    static inline QString _wanted;
    static inline Source _source = Source::Trace;
    static inline QStringList _lines;
    static inline QtMessageHandler _usual = nullptr;
};

} // namespace tavelo::test
