// Printed characters with one rectangle each: all those of a page, or those of one word that a search found.
#pragma once

#include <QRectF>
#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace tavelo {

/// In fractions of the page. A book has hundreds of thousands, hence the floats.
struct CharacterRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    QRectF toRectF() const { return {left, top, width, height}; }
};

/// A run of the rectangles of a page. Runs share the page's table and keep it alive.
class CharacterRects {
public:
    CharacterRects() = default;
    explicit CharacterRects(std::vector<CharacterRect> rects)
        : _table(std::make_shared<const std::vector<CharacterRect>>(std::move(rects))), _run(*_table) {}

    CharacterRects sliced(qsizetype start, qsizetype length) const {
        CharacterRects part = *this;
        part._run = _run.subspan(size_t(start), size_t(length));
        return part;
    }

    qsizetype size() const { return qsizetype(_run.size()); }
    const CharacterRect& operator[](qsizetype index) const { return _run[size_t(index)]; }
    auto begin() const { return _run.begin(); }
    auto end() const { return _run.end(); }

private:
    std::shared_ptr<const std::vector<CharacterRect>> _table;
    std::span<const CharacterRect> _run;
};

struct SelectionItem {
    CharacterRects rectArray{};
    QString chars{}; ///< Index for index with `rectArray`. Empty for a found word.
    int page = 0;    ///< The page file of a page's table; the display page of a found word.
};

} // namespace tavelo
