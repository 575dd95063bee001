// The colours and sizes that a pen can have. It starts red and small.
#pragma once

#include <QRgb>

namespace tavelo::pen {

constexpr QRgb RED = 0xFF39B4;
constexpr QRgb BLUE = 0x39C6FF;
constexpr QRgb GREEN = 0x25EC42;

// In design units.
constexpr double SMALL = 8;
constexpr double MIDDLE = 14;
constexpr double BIG = 20;

} // namespace tavelo::pen
