// A blackboard over the whole stage, to draw on in white with a pen or in straight lines, and to wipe. Nothing drawn on
// it is kept: every showing starts with a clean board and the pen.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class DrawingBlackboardImage;
class ImageLoader;
class ToggleButton;

class BlackBoardPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    /// The same in every language.
    static constexpr QLatin1String TITLE{"Blackboard"};
    static constexpr QRgb CHALK_COLOR = 0xFFFFFF;

    BlackBoardPopup();

    /// Also wipes the board, and fits it between the header and the tools.
    void setSize(qreal width, qreal height);

private:
    void onAdded();
    void onRemoved();
    /// Covers the whole stage, whatever size it has now.
    void fitStage();
    void close();
    void loadBoard();

    ImageLoader* _board;
    DrawingBlackboardImage* _drawing;
    ToggleButton* _penButton;
    /// Tells the picture of this showing from one that a closed showing was still waiting for.
    int _showing = 0;
};

} // namespace tavelo
