/*
 * Turns the text of a page into three tables that run in step: the characters, a rectangle for
 * each of them, and the word lengths. `parse` cuts a line at its separator, `takeBox` takes eight
 * numbers off what follows, and the widths come off the same view after them, so the calls must
 * keep the order of the values. A word goes into the three tables together or not at all, so the
 * lengths add up to the number of characters.
 */
#include "model/PageText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tavelo {
namespace {

constexpr std::string_view SEPARATOR = ":@";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Goes by the rare "@", because the values are full of colons.
size_t findSeparator(std::string_view text) {
    // Starts at 1 because the character before is looked at. In "a@b:@0.1" the "@" at 1 follows an
    // "a" and is passed over; the one at 4 gives 3.
    size_t at = text.find('@', 1);
    while (at != std::string_view::npos && text[at - 1] != ':')
        at = text.find('@', at + 1);
    return at == std::string_view::npos ? at : at - 1;
}

/// Takes the next value off `values`. Gives nothing where it is missing or not a finite number.
std::optional<float> takeNumber(std::string_view& values) {
    const char* const end = values.data() + values.size();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    // `from_chars` accepts neither blanks nor a plus sign in front.
    const char* const first = std::find_if_not(values.data(), end, [&](char c) { return isBlank(c) || c == '+'; });

    float number = 0;
    const auto [rest, error] = std::from_chars(first, end, number);
    const char* const colon = std::find(rest, end, ':');
    // Moves past the value even when it is unreadable, so that the next call starts at the next
    // one.
    values = {colon == end ? end : colon + 1, end};
    if (error != std::errc() || !std::all_of(rest, colon, isBlank) || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The corners come in any order.
std::optional<CharacterRect> takeBox(std::string_view& values) {
    float xs[4];
    float ys[4];
    for (int corner = 0; corner < 4; ++corner) {
        const std::optional<float> x = takeNumber(values);
        const std::optional<float> y = takeNumber(values);
        if (!x || !y)
            return std::nullopt;
        xs[corner] = *x;
        ys[corner] = *y;
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return CharacterRect{left, top, right - left, bottom - top};
}

} // namespace

PageText PageText::parse(std::string_view utf8) {
    if (utf8.starts_with(BYTE_ORDER_MARK))
        utf8.remove_prefix(BYTE_ORDER_MARK.size());

    PageText page;
    std::vector<CharacterRect> rects;
    // With `<=`, a text that ends in a line break has one more, empty line, and that makes the
    // whole page empty.
    for (size_t start = 0; start <= utf8.size();) {
        const std::string_view line = utf8.substr(start, utf8.find('\n', start) - start);
        start += line.size() + 1;

        const size_t wordEnd = findSeparator(line);
        if (wordEnd == std::string_view::npos)
            return {};
        std::string_view values = line.substr(wordEnd + SEPARATOR.size());
        values = values.substr(0, findSeparator(values));
        const std::optional<CharacterRect> box = takeBox(values);
        if (!box)
            continue;

        const QString word = QString::fromUtf8(line.data(), qsizetype(wordEnd));
        CharacterRect character = *box;
        for (qsizetype i = 0; i < word.size(); ++i) {
            // A missing, unreadable or zero width becomes an equal share of the box: 0.3 over 3
            // characters gives 0.1.
            const float width = takeNumber(values).value_or(0);
            character.width = width != 0 ? width : box->width / float(word.size());
            rects.push_back(character);
            character.left += character.width;
        }
        page.chars += word;
        page.wordLengths.push_back(int(word.size()));
    }
    rects.shrink_to_fit();
    page.chars.squeeze();
    page.rects = CharacterRects(std::move(rects));
    return page;
}

} // namespace tavelo
