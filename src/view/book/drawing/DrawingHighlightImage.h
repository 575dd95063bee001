// Paints the hits of the last search that lie on one page.
#pragma once

#include "view/book/drawing/CharacterPaint.h"

namespace tavelo {

class DrawingHighlightImage : public CharacterPaint {
    Q_OBJECT

public:
    static constexpr QRgb HIGHLIGHT_COLOR = 0x09668B;
    static constexpr float HIGHLIGHT_ALPHA = 0.4F;

    DrawingHighlightImage() : CharacterPaint(HIGHLIGHT_COLOR, HIGHLIGHT_ALPHA) {}

    /// Paints the hits of this display page, as they are now.
    void select(std::optional<int> page);
};

} // namespace tavelo
