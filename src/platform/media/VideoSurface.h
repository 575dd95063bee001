// Shows the pictures of a player's video, stretched over its box. It lies in the display tree like any picture, so
// what is added after it, a volume bar say, stays above the video.
#pragma once

#include "platform/kit/Control.h"

#include <QImage>
#include <QPointer>

namespace tavelo {

class MediaPlayer;

class VideoSurface : public Control {
    Q_OBJECT

public:
    explicit VideoSurface(MediaPlayer* player = nullptr, Anchors anchors = {});

    void setPlayer(MediaPlayer* player);
    /// Black until the next picture.
    void clear();
    bool hasPicture() const { return _hasPicture; }
    /// The device pixels of the last picture drawn.
    QSize pictureSize() const { return _hasPicture ? _picture.size() : QSize(); }
    /// How many pictures have been drawn, for telling the frame rate.
    int picturesDrawn() const { return _picturesDrawn; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void onFrame();

    QPointer<MediaPlayer> _player;
    QImage _picture;
    bool _stale = false;
    bool _hasPicture = false;
    int _picturesDrawn = 0;
};

} // namespace tavelo
