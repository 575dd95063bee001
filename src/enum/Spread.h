// The two pages that are open, and how many of them are shown.
#pragma once

#include <array>

namespace tavelo {

enum class Side { Left, Right };

enum class PageMode {
    PAGE_MODE_ONE, ///< One page, as wide as the view.
    PAGE_MODE_TWO,
};

inline constexpr std::array SIDES{Side::Left, Side::Right};

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// One value for each side.
template <class T>
struct BySide {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::Left ? left : right; }
    const T& operator[](Side side) const { return side == Side::Left ? left : right; }
};

} // namespace tavelo
