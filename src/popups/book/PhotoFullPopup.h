// One photo of a gallery over the whole stage, to draw on with a pen panel that drops from under the header. Nothing
// drawn is kept: every opening starts on an empty surface, with the pen panel up.
#pragma once

#include "platform/display/Texture.h"
#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class DrawingImage;
class ImageLoader;
class Label;
class PenOptionsPhotoPanel;
class TaveloEvent;
class ToggleButton;

class PhotoFullPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    PhotoFullPopup();

    /// Also gives the drawing a new, empty surface below the header.
    void setSize(qreal width, qreal height);
    void setTitle(const QString& text);
    /// The gallery holds the texture; this only shows it.
    void setSource(const Texture& texture);

private:
    void onAdded();
    void close();
    void onColor(const TaveloEvent& event);
    void onBrush(const TaveloEvent& event);

    ImageLoader* _photo;
    DrawingImage* _drawing;
    PenOptionsPhotoPanel* _penPanel;
    Label* _title;
    ToggleButton* _penButton;
};

} // namespace tavelo
