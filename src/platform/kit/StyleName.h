// The word by which a control asks the theme for its look.
#pragma once

#include <string_view>

namespace tavelo {

class StyleName {
public:
    constexpr StyleName() = default;
    explicit consteval StyleName(const char* text) : _text(text) {}

    constexpr std::string_view text() const { return _text; }
    constexpr bool operator==(const StyleName&) const = default;

private:
    std::string_view _text;
};

} // namespace tavelo
