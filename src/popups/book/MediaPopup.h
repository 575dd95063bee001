// What the audio and video popups have in common: the header with the caption, the control bar, the volume bar that
// its button opens and closes, and the reset of all three each time the popup is shown. Each popup brings its player,
// which it drives through the few operations below.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"
#include "popups/book/PopupHeader.h"

namespace tavelo {

class MediaControlBar;
class TaveloEvent;
class VideoVolumeBar;

class MediaPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    /// The size that the popup keeps, and returns to whenever it is shown.
    void setInitialSize(qreal width, qreal height);
    void setSize(qreal width, qreal height);
    void setTitle(const QString& text);

    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing);

    VideoVolumeBar* volumeBar() const { return _volumeBar; }

protected:
    /// A picture needs a dark background under it and an area between the header and the control bar; a sound
    /// leaves a band above the header for the volume bar to rise into.
    enum class Frame { Sound, Picture };

    MediaPopup(Frame frame, const QString& title);
    ~MediaPopup() override;

    /// Between the header and the control bar; null for a sound.
    LayoutGroup* pictureArea() const { return _pictureArea; }
    PopupHeader& header() { return _header; }
    MediaControlBar* controls() const { return _controls; }
    QSizeF initialSize() const { return _initialSize; }

    /// The volume bar is placed by hand, since where it stands depends on the popup's size.
    virtual void placeVolumeBar(QSizeF size) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double fraction) = 0;
    virtual void setVolume(double volume) = 0;
    /// Stops what plays; the popup then leaves.
    virtual void stop() = 0;
    /// Each time the popup joins the stage, after the common reset.
    virtual void onShown() {}

private:
    void onAdded();
    void close();

    LayoutGroup* _background = nullptr;
    PopupHeader _header;
    MediaControlBar* _controls;
    LayoutGroup* _pictureArea = nullptr;
    VideoVolumeBar* _volumeBar;
    QSizeF _initialSize;
    bool _isPlaying = false;
};

} // namespace tavelo
