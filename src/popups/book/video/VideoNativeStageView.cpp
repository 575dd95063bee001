/*
 * Turns a scrambled file into a clear copy on a worker thread and hands that copy to the media
 * player. `loadVideo` and `disposeVideo` each raise `_request`, and a result that comes back with
 * an older number is dropped. `_disposed` tells such a late result whether its copy still has to
 * be deleted. Player events are passed on as the events that `VideoPopup` listens to.
 */
#include "popups/book/video/VideoNativeStageView.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/Encrypt.h"
#include "platform/media/VideoSurface.h"
#include "platform/system/Background.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"

#include <QFile>

namespace tavelo {
namespace {

/// One worker, so that the copies and deletions of "tmp.flv" happen in the order they were asked for.
QThreadPool& copyingPool() {
    // Created at the first call and shared by all instances, because they all write to the same
    // path.
    static struct OneWorker : QThreadPool {
        OneWorker() { setMaxThreadCount(1); }
    } pool;
    return pool;
}

void removeClearCopy() {
    QFile copy(VideoNativeStageView::clearCopy());
    // A missing copy is normal, so the check keeps it from being logged as a failure.
    if (copy.exists() && !copy.remove())
        qCWarning(trace).noquote() << "Cannot delete the clear copy of the video -" << copy.errorString();
}

} // namespace

VideoNativeStageView::VideoNativeStageView(DisplayObject* screen)
    : _surface(screen->add<VideoSurface>(&_player, Anchors::fill())) {
    _surface->setTouchable(false);
    _player.addEventListener(MediaPlayer::CHANGED, this, [this] { reportProgress(_player.position()); });
    _player.addEventListener(MediaPlayer::ENDED, this, &VideoNativeStageView::onEnded);
    _player.addEventListener(MediaPlayer::FAILED, this, [this] { dispatchEvent(Event(MediaPlayer::FAILED)); });
}

QString VideoNativeStageView::clearCopy() {
    return Runtime::current().folders().storage + '/' + CLEAR_COPY_NAME;
}

void VideoNativeStageView::loadVideo(const std::optional<QString>& file) {
    const int request = ++_request;
    _disposed = false;
    // Whatever played before, and a copy that an earlier run left behind, must not stand in for this video.
    _player.unload();
    _surface->clear();
    reportProgress(0);
    if (!file) {
        qCWarning(trace) << "The video names no file that may be played";
        removeClearCopy();
        // The event is queued so that it arrives after `loadVideo` has returned.
        // `VideoPopup::setData` calls `setIsPlaying(true)` right after loading, which would
        // override a failure raised at once.
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == _request)
                    dispatchEvent(Event(MediaPlayer::FAILED));
            },
            Qt::QueuedConnection);
        return;
    }
    // The work captures the two paths by value and does not touch this object, since it runs on
    // another thread.
    runInBackground(
        this,
        [file = *file, copy = clearCopy()]() -> Result<qint64> {
            Result<QByteArray> clear = Encrypt::readEncryptedFile(file, MAX_VIDEO_BYTES);
            if (!clear) {
                QFile::remove(copy);
                return clear.error();
            }
            if (const Status written = files::write(copy, *clear, files::Access::OwnerOnly); !written) {
                QFile::remove(copy);
                return written.error();
            }
            return clear->size();
        },
        [this, request](const Result<qint64>& written) {
            // If load 1 is overtaken by load 2, result 1 finds 1 != 2 with `_disposed` false and
            // leaves the file alone, as it now belongs to load 2.
            if (request != _request) {
                // The popup closed while the copy was made, so nothing else will delete it.
                if (_disposed)
                    removeClearCopy();
                return;
            }
            if (!written) {
                qCWarning(trace).noquote() << "Cannot make the clear copy of the video -" << written.error().message;
                dispatchEvent(Event(MediaPlayer::FAILED));
                return;
            }
            qCDebug(trace) << "The clear copy of the video has" << *written << "bytes";
            // The player gets the path once the whole copy has been written, so it does not open a
            // half-made file.
            _player.load(clearCopy(), MediaPlayer::Format::Flv);
        },
        copyingPool());
}

void VideoNativeStageView::disposeVideo() {
    ++_request;
    _disposed = true;
    // The player lets go of the file before it is deleted, as some systems refuse to delete an
    // open file.
    _player.unload();
    _surface->clear();
    removeClearCopy();
}

void VideoNativeStageView::play() {
    if (_player.hasEnded())
        _player.seek(0);
    _player.play();
}

void VideoNativeStageView::pause() {
    _player.pause();
}

void VideoNativeStageView::seek(double fraction) {
    // A fraction of 0.25 in a video of 200 seconds gives 50; one of 1.3 is clamped to the end. The
    // new time is reported at once, without waiting for the player.
    const double time = totalTime() * std::clamp(fraction, 0.0, 1.0);
    _player.seek(time);
    reportProgress(time);
}

void VideoNativeStageView::setVolume(double volume) {
    _player.setVolume(volume);
}

void VideoNativeStageView::reportProgress(double currentTime) {
    dispatchEvent(TaveloEvent(TaveloEvent::UPDATE_MEDIA_PROGRESS, MediaProgressPayload{currentTime, totalTime()}));
}

void VideoNativeStageView::onEnded() {
    // `VideoPopup` answers this with `seek(0)`; the pause comes after it, so the rewound video
    // stays still.
    dispatchEvent(Event(Event::COMPLETE));
    _player.pause();
}

} // namespace tavelo
