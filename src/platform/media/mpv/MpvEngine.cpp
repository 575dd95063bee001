// The media engine over libmpv. It is a module of its own: linked into the program, libmpv would cost every start
// more time and memory than the rest of the reader.
//
// Nothing here waits for mpv's threads. Commands and properties go asynchronously, what mpv reports is queued to the
// thread that made the engine, and the state that the player reads is what those reports left.

#include "platform/media/MediaEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/stream_cb.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace tavelo {
namespace {

// Without the demuxer options a playlist posing as a sound or video leads the demuxer to other files and addresses.
// The rest keep mpv from reading its own configuration, scripts and overlays, which a reader has no use for.
constexpr const char* OPTIONS[][2] = {
    {"vo", "libmpv"},
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"idle", "yes"},
    {"keep-open", "yes"},
    {"keepaspect", "no"},
    {"hr-seek", "yes"},
    {"hwdec", "no"},
    {"audio-display", "no"},
    {"video-timing-offset", "0"},
    {"gapless-audio", "no"},
    {"audio-fallback-to-null", "yes"},
    {"ao-null-buffer", "0.05"},
    {"demuxer", "lavf"},
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=none"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
};

constexpr const char* MEMORY_PROTOCOL = "tavelo-memory";
/// A seek to the very end would land past the last frame, where some files stall.
constexpr double END_MARGIN = 0.05;

enum Observed : uint64_t { TIME_POS = 1, DURATION, PAUSE, EOF_REACHED, TRACKS, AUDIO_OUTPUT, FIRST_REQUEST };

/// The one sound in memory that mpv may open, under an address that no earlier load had.
struct Memory {
    std::mutex mutex;
    std::string address;
    std::shared_ptr<const QByteArray> bytes;
};

struct MemoryReader {
    std::shared_ptr<const QByteArray> bytes;
    int64_t offset = 0;
};

int64_t readMemory(void* cookie, char* buffer, uint64_t size) {
    auto* reader = static_cast<MemoryReader*>(cookie);
    const int64_t left = reader->bytes->size() - reader->offset;
    const int64_t count = std::min<int64_t>(left, int64_t(std::min<uint64_t>(size, INT64_MAX)));
    if (count <= 0)
        return 0;
    std::memcpy(buffer, reader->bytes->constData() + reader->offset, size_t(count));
    reader->offset += count;
    return count;
}

int64_t seekMemory(void* cookie, int64_t offset) {
    auto* reader = static_cast<MemoryReader*>(cookie);
    if (offset < 0 || offset > reader->bytes->size())
        return MPV_ERROR_GENERIC;
    reader->offset = offset;
    return offset;
}

int64_t sizeOfMemory(void* cookie) {
    return static_cast<MemoryReader*>(cookie)->bytes->size();
}

void closeMemory(void* cookie) {
    delete static_cast<MemoryReader*>(cookie); // NOLINT: mpv hands the reader back only here
}

int openMemory(void* userData, char* uri, mpv_stream_cb_info* info) {
    auto* memory = static_cast<Memory*>(userData);
    const std::lock_guard lock(memory->mutex);
    // Only the sound of the latest load: an address of an earlier one, or a made-up one, opens nothing.
    if (!memory->bytes || memory->address != uri)
        return MPV_ERROR_LOADING_FAILED;
    info->cookie = new MemoryReader{memory->bytes}; // NOLINT: freed by closeMemory
    info->read_fn = readMemory;
    info->seek_fn = seekMemory;
    info->size_fn = sizeOfMemory;
    info->close_fn = closeMemory;
    return 0;
}

const char* demuxerOf(MediaEngine::Format format) {
    return format == MediaEngine::Format::Mp3 ? "mp3" : "flv";
}

class MpvEngine final : public MediaEngine {
public:
    MpvEngine(Listener& listener, mpv_handle* mpv) : _listener(listener), _mpv(mpv) {}
    ~MpvEngine() override;
    Q_DISABLE_COPY_MOVE(MpvEngine)

    /// Gives false, having told the listener why, where mpv does not start.
    bool start(const Options& options);

    void loadBytes(std::shared_ptr<const QByteArray> bytes, Format format, double startSeconds) override;
    void loadFile(const QString& path, Format format, double startSeconds) override;
    void unload() override;
    void setPaused(bool paused) override;
    void seek(double seconds) override;
    void setVolume(double volume) override;
    double position() const override;
    double duration() const override { return _duration; }
    bool isPaused() const override { return _paused; }
    bool hasEnded() const override { return _ended; }
    QString audioOutput() const override { return _audioOutput; }
    bool renderFrame(QImage& target) override;

private:
    static constexpr int64_t NO_ENTRY = -1;
    /// For an mpv that does not say which entry a load made: the next one that starts is it.
    static constexpr int64_t NEXT_ENTRY = -2;

    void load(const std::string& address, Format format, double startSeconds);
    void forget();
    void command(std::initializer_list<const char*> arguments, uint64_t request = 0);
    void setProperty(const char* name, const char* value);
    void handleEvents();
    void handleEvent(const mpv_event& event);
    void handleProperty(const mpv_event_property& property);
    void handleRenderUpdate();
    void checkLoaded();
    /// A callback for mpv that runs `handle` on the engine's thread, unless `queued` says that it is on its way.
    template <std::atomic<bool> MpvEngine::*queued, void (MpvEngine::*handle)()>
    static void queueOnce(void* data);

    Listener& _listener;
    mpv_handle* _mpv;
    mpv_render_context* _render = nullptr;
    const std::shared_ptr<Memory> _memory = std::make_shared<Memory>();
    /// Queued calls die with it, so none reaches a destroyed engine.
    std::unique_ptr<QObject> _receiver = std::make_unique<QObject>();
    std::atomic<bool> _eventsQueued = false;
    std::atomic<bool> _renderQueued = false;

    uint64_t _nextRequest = FIRST_REQUEST;
    uint64_t _loadRequest = 0;
    int64_t _entry = NO_ENTRY;
    bool _started = false;
    /// The demuxer took the file; only with a track in it is there something to play.
    bool _fileLoaded = false;
    int64_t _tracks = 0;
    bool _loaded = false;
    bool _hasFrame = false;
    uint64_t _addresses = 0;

    /// mpv tells the position a few times a second; in between it runs on with the clock.
    double _position = 0;
    std::chrono::steady_clock::time_point _positionTold;
    double _duration = 0;
    bool _paused = false;
    bool _ended = false;
    QString _audioOutput;
};

MpvEngine::~MpvEngine() {
    mpv_set_wakeup_callback(_mpv, nullptr, nullptr);
    if (_render != nullptr) {
        mpv_render_context_set_update_callback(_render, nullptr, nullptr);
        mpv_render_context_free(_render);
    }
    _receiver.reset();
    // A broken file can hold mpv's core for a long time, and the program must not hang on it when it closes.
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> ending = finished->get_future();
    std::thread([mpv = _mpv, memory = _memory, finished] {
        mpv_command_string(mpv, "stop");
        mpv_terminate_destroy(mpv);
        finished->set_value();
    }).detach();
    constexpr auto PATIENCE = std::chrono::seconds(2);
    ending.wait_for(PATIENCE);
}

// Both callbacks come from mpv's own threads; the work is done on this one, and a burst of wake-ups queues it once.
template <std::atomic<bool> MpvEngine::*queued, void (MpvEngine::*handle)()>
void MpvEngine::queueOnce(void* data) {
    auto* engine = static_cast<MpvEngine*>(data);
    if (!(engine->*queued).exchange(true))
        QMetaObject::invokeMethod(
            engine->_receiver.get(), [engine] { (engine->*handle)(); }, Qt::QueuedConnection);
}

bool MpvEngine::start(const Options& options) {
    for (const auto& [name, value] : OPTIONS) {
        if (const int error = mpv_set_option_string(_mpv, name, value); error < 0) {
            _listener.mediaFailed(QString("The option %1 is refused: %2").arg(name, mpv_error_string(error)));
            return false;
        }
    }
    if (!options.audioOutputs.isEmpty())
        mpv_set_option_string(_mpv, "ao", options.audioOutputs.toUtf8().constData());
    if (const int error = mpv_initialize(_mpv); error < 0) {
        _listener.mediaFailed(QString("mpv does not start: %1").arg(mpv_error_string(error)));
        return false;
    }
    mpv_request_log_messages(_mpv, "warn");
    mpv_stream_cb_add_ro(_mpv, MEMORY_PROTOCOL, _memory.get(), openMemory);

    mpv_observe_property(_mpv, TIME_POS, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(_mpv, DURATION, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(_mpv, PAUSE, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(_mpv, EOF_REACHED, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(_mpv, TRACKS, "track-list/count", MPV_FORMAT_INT64);
    mpv_observe_property(_mpv, AUDIO_OUTPUT, "current-ao", MPV_FORMAT_STRING);

    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (const int error = mpv_render_context_create(&_render, _mpv, parameters); error < 0) {
        _render = nullptr;
        _listener.mediaFailed(QString("mpv cannot draw pictures: %1").arg(mpv_error_string(error)));
        return false;
    }

    mpv_set_wakeup_callback(_mpv, queueOnce<&MpvEngine::_eventsQueued, &MpvEngine::handleEvents>, this);
    mpv_render_context_set_update_callback(_render,
                                           queueOnce<&MpvEngine::_renderQueued, &MpvEngine::handleRenderUpdate>, this);
    return true;
}

void MpvEngine::loadBytes(std::shared_ptr<const QByteArray> bytes, Format format, double startSeconds) {
    std::string address = std::string(MEMORY_PROTOCOL) + "://" + std::to_string(++_addresses);
    {
        const std::lock_guard lock(_memory->mutex);
        _memory->address = address;
        _memory->bytes = std::move(bytes);
    }
    load(address, format, startSeconds);
}

void MpvEngine::loadFile(const QString& path, Format format, double startSeconds) {
    // mpv takes a text that begins with a scheme for an address, so only a path from the root is handed over.
    if (!QDir::isAbsolutePath(path)) {
        unload();
        _listener.mediaFailed(path + ": not a path from the root");
        return;
    }
    {
        const std::lock_guard lock(_memory->mutex);
        _memory->bytes.reset();
    }
    load(QDir::cleanPath(path).toStdString(), format, startSeconds);
}

void MpvEngine::load(const std::string& address, Format format, double startSeconds) {
    forget();
    // A seek straight after the load would be lost, so the start is an option of the load.
    setProperty("demuxer-lavf-format", demuxerOf(format));
    setProperty("start", QByteArray::number(std::max(0.0, startSeconds), 'f', 3).constData());
    _loadRequest = _nextRequest++;
    command({"loadfile", address.c_str(), "replace"}, _loadRequest);
    setProperty("pause", "no");
}

void MpvEngine::unload() {
    forget();
    {
        const std::lock_guard lock(_memory->mutex);
        _memory->bytes.reset();
    }
    command({"stop"});
}

void MpvEngine::forget() {
    _loadRequest = 0;
    _entry = NO_ENTRY;
    _started = false;
    _fileLoaded = false;
    _loaded = false;
    _hasFrame = false;
    _position = 0;
    _duration = 0;
    _paused = false;
    _ended = false;
}

double MpvEngine::position() const {
    if (!_loaded || _paused || _ended)
        return _position;
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _positionTold).count();
    // Never more than mpv's next report could be, so the time does not run ahead of a sound that stalls.
    constexpr double MOST = 0.5;
    const double position = _position + std::min(since, MOST);
    return _duration > 0 ? std::min(position, _duration) : position;
}

void MpvEngine::setPaused(bool paused) {
    _position = position();
    _positionTold = std::chrono::steady_clock::now();
    setProperty("pause", paused ? "yes" : "no");
    _paused = paused;
}

void MpvEngine::seek(double seconds) {
    const double last = std::max(0.0, _duration - END_MARGIN);
    const double target = std::isfinite(seconds) ? std::clamp(seconds, 0.0, last) : 0.0;
    command({"seek", QByteArray::number(target, 'f', 3).constData(), "absolute"});
    _position = target;
    _positionTold = std::chrono::steady_clock::now();
    _ended = false;
}

void MpvEngine::setVolume(double volume) {
    // mpv's volume is cubic: 50 gives an eighth of the amplitude.
    const double level = 100 * std::cbrt(std::clamp(std::isfinite(volume) ? volume : 1.0, 0.0, 1.0));
    setProperty("volume", QByteArray::number(level, 'f', 2).constData());
}

bool MpvEngine::renderFrame(QImage& target) {
    if (_render == nullptr || !_hasFrame || target.isNull())
        return false;
    int size[2] = {target.width(), target.height()};
    size_t stride = size_t(target.bytesPerLine());
    int block = 0;
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgra")},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, target.bits()},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    return mpv_render_context_render(_render, parameters) >= 0;
}

void MpvEngine::command(std::initializer_list<const char*> arguments, uint64_t request) {
    std::vector<const char*> list(arguments);
    list.push_back(nullptr);
    mpv_command_async(_mpv, request, list.data());
}

void MpvEngine::setProperty(const char* name, const char* value) {
    char* text = const_cast<char*>(value);
    mpv_set_property_async(_mpv, 0, name, MPV_FORMAT_STRING, &text);
}

void MpvEngine::handleEvents() {
    _eventsQueued = false;
    for (;;) {
        const mpv_event* event = mpv_wait_event(_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        handleEvent(*event);
    }
}

void MpvEngine::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        if (_loadRequest == 0 || event.reply_userdata != _loadRequest)
            return;
        if (event.error < 0) {
            forget();
            _listener.mediaFailed(QString("Cannot load: %1").arg(mpv_error_string(event.error)));
            return;
        }
        _entry = NEXT_ENTRY;
        if (const mpv_node& result = static_cast<const mpv_event_command*>(event.data)->result;
            result.format == MPV_FORMAT_NODE_MAP) {
            for (int i = 0; i < result.u.list->num; ++i) {
                if (std::strcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                    result.u.list->values[i].format == MPV_FORMAT_INT64)
                    _entry = result.u.list->values[i].u.int64;
            }
        }
        return;
    case MPV_EVENT_START_FILE: {
        const int64_t entry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        if (_entry == NEXT_ENTRY)
            _entry = entry;
        _started = _entry != NO_ENTRY && entry == _entry;
        return;
    }
    case MPV_EVENT_FILE_LOADED:
        _fileLoaded = _started;
        checkLoaded();
        return;
    case MPV_EVENT_END_FILE: {
        const auto& end = *static_cast<const mpv_event_end_file*>(event.data);
        if (!_started || end.playlist_entry_id != _entry)
            return;
        const bool wasLoaded = _loaded;
        _started = false;
        if (end.reason == MPV_END_FILE_REASON_ERROR)
            _listener.mediaFailed(QString("Cannot play: %1").arg(mpv_error_string(end.error)));
        else if (end.reason == MPV_END_FILE_REASON_EOF && !wasLoaded)
            _listener.mediaFailed("Nothing to play");
        return;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto& property = *static_cast<const mpv_event_property*>(event.data);
        // The output is the core's, not the load's: it may stay open from one load to the next.
        if (event.reply_userdata == AUDIO_OUTPUT) {
            const bool given = property.format == MPV_FORMAT_STRING && property.data != nullptr;
            _audioOutput = given ? QString::fromUtf8(*static_cast<const char* const*>(property.data)) : QString();
        } else if (_started) {
            handleProperty(property);
        }
        return;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto& message = *static_cast<const mpv_event_log_message*>(event.data);
        _listener.traceMessage(QString("mpv %1: %2").arg(message.prefix, QString(message.text).trimmed()));
        return;
    }
    default:
        return;
    }
}

void MpvEngine::handleProperty(const mpv_event_property& property) {
    const bool given = property.format != MPV_FORMAT_NONE && property.data != nullptr;
    if (std::strcmp(property.name, "track-list/count") == 0) {
        _tracks = given ? *static_cast<const int64_t*>(property.data) : 0;
        checkLoaded();
        return;
    }
    const auto number = [&] { return given ? *static_cast<const double*>(property.data) : 0.0; };
    const auto flag = [&] { return given && *static_cast<const int*>(property.data) != 0; };
    if (std::strcmp(property.name, "time-pos") == 0) {
        _position = std::max(0.0, number());
        _positionTold = std::chrono::steady_clock::now();
    } else if (std::strcmp(property.name, "duration") == 0)
        _duration = std::max(0.0, number());
    else if (std::strcmp(property.name, "pause") == 0)
        _paused = flag();
    else if (std::strcmp(property.name, "eof-reached") == 0)
        _ended = flag();
    else
        return;
    if (!_loaded) {
        // A file without a track ends at once, and stays open at its end.
        if (_ended && _fileLoaded) {
            forget();
            _listener.mediaFailed("Nothing to play");
        }
        return;
    }
    _listener.mediaChanged();
}

void MpvEngine::checkLoaded() {
    if (_loaded || !_fileLoaded || _tracks <= 0)
        return;
    _loaded = true;
    _listener.mediaLoaded();
}

void MpvEngine::handleRenderUpdate() {
    _renderQueued = false;
    if ((mpv_render_context_update(_render) & MPV_RENDER_UPDATE_FRAME) == 0 || !_started)
        return;
    _hasFrame = true;
    _listener.frameReady();
}

} // namespace
} // namespace tavelo

extern "C" Q_DECL_EXPORT tavelo::MediaEngine* tavelo_create_media_engine(tavelo::MediaEngine::Listener* listener,
                                                                         const tavelo::MediaEngine::Options* options) {
    // mpv reads and writes numbers the C way, and refuses to start in a locale with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    if (mpv == nullptr) {
        listener->mediaFailed("mpv cannot be made");
        return nullptr;
    }
    auto engine = std::make_unique<tavelo::MpvEngine>(*listener, mpv);
    if (!engine->start(*options))
        return nullptr;
    return engine.release();
}
