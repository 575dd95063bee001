// Plays the sound of an audio mark, under the mark's caption. The volume bar rises from the volume button into the
// empty band above the header.
#pragma once

#include "platform/display/FrameClock.h"
#include "popups/base/BaseAnimatedPopup.h"
#include "popups/book/PopupHeader.h"

#include <QJsonObject>

namespace tavelo {

class AudioPlayer;
class Label;
class MediaControlBar;
class TaveloEvent;
class VideoVolumeBar;

class AudioPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    /// The empty band above the header, in design units.
    static constexpr qreal BAND_HEIGHT = 160;

    AudioPopup();
    ~AudioPopup() override;

    /// The size that the popup keeps.
    void setInitialSize(qreal width, qreal height);
    void setSize(qreal width, qreal height);
    void setTitle(const QString& text);
    /// Takes the mark's `caption` and `audioURL`, and plays the sound.
    void setData(const QJsonObject& actions);

    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing);

    AudioPlayer& player() const { return *_audioPlayer; }

private:
    void onAdded();
    void onRemoved();
    void showProgress();
    void onSeek(const TaveloEvent& event);
    void toggleVolumeBar();
    void close();

    PopupHeader _header;
    MediaControlBar* _controls;
    VideoVolumeBar* _volumeBar;
    AudioPlayer* _audioPlayer;
    Ticker _ticker;
    QSizeF _initialSize;
    bool _isPlaying = false;
};

} // namespace tavelo
