// Plays the sound of an audio mark, under the mark's caption. The volume bar rises from the volume button into the
// empty band above the header.
#pragma once

#include "platform/display/FrameClock.h"
#include "popups/book/MediaPopup.h"

#include <QJsonObject>

namespace tavelo {

class AudioPlayer;

class AudioPopup : public MediaPopup {
    Q_OBJECT

public:
    /// The empty band above the header, in design units.
    static constexpr qreal BAND_HEIGHT = 160;

    AudioPopup();
    ~AudioPopup() override;

    /// Takes the mark's `caption` and `audioURL`, and plays the sound.
    void setData(const QJsonObject& actions);

    AudioPlayer& player() const { return *_audioPlayer; }

private:
    void placeVolumeBar(QSizeF size) override;
    void play() override;
    void pause() override;
    void seek(double fraction) override;
    void setVolume(double volume) override;
    void stop() override;
    void showProgress();

    AudioPlayer* _audioPlayer;
    Ticker _ticker;
};

} // namespace tavelo
