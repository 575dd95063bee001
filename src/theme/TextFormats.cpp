/*
 * Turns design sizes into finished text formats, scaling each length once.
 */
#include "theme/TextFormats.h"

#include "theme/TaveloTheme.h"

namespace tavelo {

TextFormat TextFormats::regular(qreal size, QRgb color, Align align) {
    return {
        .family = TaveloTheme::MYRIAD_PRO_REGULAR, .size = size * TaveloTheme::scale, .color = color, .align = align};
}

TextFormat TextFormats::bold(qreal size, QRgb color, Align align) {
    // regular() has already scaled the size, so only the family changes here.
    TextFormat format = regular(size, color, align);
    format.family = TaveloTheme::MYRIAD_PRO_BOLD;
    return format;
}

TextFormat TextFormats::emboldened(TextFormat format) {
    format.bold = true;
    return format;
}

// The leading is a design length too and is scaled like a size.
TextFormat TextFormats::spaced(TextFormat format, qreal leading) {
    format.leading = leading * TaveloTheme::scale;
    return format;
}

} // namespace tavelo
