/*
 * Keeps one picture buffer, sized to the device pixels of the box, and shows it or plain black. A
 * FRAME event only marks the buffer stale and asks for a repaint; the player draws into it during
 * paint, so several frames between two paints cost at most one drawing.
 */
#include "platform/media/VideoSurface.h"

#include "platform/display/DevicePixels.h"
#include "platform/media/MediaPlayer.h"

#include <QPaintDevice>

#include <cstdlib>

namespace tavelo {
namespace {

/// The engine draws fastest on lines that start at multiples of 64 bytes.
constexpr qsizetype ALIGNMENT = 64;

QImage alignedPicture(QSize size) {
    // Rounds the line up to the alignment: 100 pixels take 400 bytes, which become 448. The total
    // is then a multiple of 64 too, as aligned_alloc requires.
    const qsizetype stride = (qsizetype(size.width()) * 4 + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    void* bits = std::aligned_alloc(ALIGNMENT, size_t(stride * size.height()));
    if (bits == nullptr)
        return {};
    // QImage does not own memory given to it; it calls std::free on the bits when its last copy
    // goes.
    QImage picture(static_cast<uchar*>(bits), size.width(), size.height(), stride, QImage::Format_RGB32, std::free,
                   bits);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

VideoSurface::VideoSurface(MediaPlayer* player, Anchors anchors) : Control({}, std::move(anchors)) {
    setPlayer(player);
}

void VideoSurface::setPlayer(MediaPlayer* player) {
    if (_player)
        _player->removeEventListener(MediaPlayer::FRAME, this, &VideoSurface::onFrame);
    _player = player;
    if (_player)
        _player->addEventListener(MediaPlayer::FRAME, this, &VideoSurface::onFrame);
    clear();
}

void VideoSurface::clear() {
    _hasPicture = false;
    _stale = false;
    update();
}

void VideoSurface::onFrame() {
    _stale = true;
    update();
}

void VideoSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const std::optional<QRect> pixels = devicePixels(*painter, rect());
    // Without a pixel box the size is scaled instead: 100 by 50 at a ratio of 1.5 gives 150 by 75.
    const QSize wanted =
        pixels ? pixels->size() : (size() * painter->device()->devicePixelRatioF()).toSize().expandedTo({1, 1});
    if (wanted.isEmpty())
        return;
    if (_picture.size() != wanted) {
        _picture = alignedPicture(wanted);
        _stale = _hasPicture;
    }
    // Drawn here rather than when the picture arrives, at the size that it is shown at.
    if (_stale && _player && !_picture.isNull()) {
        // When the player has no picture to give, this turns false and the box is filled with
        // black below.
        _hasPicture = _player->renderFrame(_picture);
        _picturesDrawn += int(_hasPicture);
        _stale = false;
    }
    if (_hasPicture)
        drawOnPixels(*painter, rect(), _picture);
    else
        fillOnPixels(*painter, rect(), Qt::black);
}

} // namespace tavelo
