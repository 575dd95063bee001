/*
 * Records drawing calls as a list of closures and plays them back, in order, on whatever painter
 * is given. Text is laid out when it is recorded: its height goes back to the caller, content
 * words are stored with their boxes, and the same layout is drawn later. Pictures, sprites and
 * icons are read only during playback, so a missing drawing throws there. Playback changes nothing
 * in the canvas and can be repeated at other sizes.
 */
#include "sample/Canvas.h"

#include "sample/Art.h"
#include "sample/Support.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace tavelo::sample {
namespace {

constexpr char FAMILY[] = "Source Sans 3";
constexpr qreal SPACE_WIDTH = 0.2; // of the type size

QFont fontOf(const TextStyle& style) {
    QFont font(FAMILY);
    // Pixels, not points, so that a type size is in canvas units and does not depend on a screen's
    // resolution.
    font.setPixelSize(qRound(style.size));
    font.setWeight(style.weight);
    // Neither the machine's fonts nor its screen settings may show in a book.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

// Strips the emphasis marks and turns them into format ranges over the remaining text. "a *big*
// dog" becomes "a big dog" with a range that starts at 2 and is 3 long.
void setMarkup(QTextLayout& layout, const QString& markup) {
    QString plain;
    QList<QTextLayout::FormatRange> ranges;
    // Where the open emphasis began in the plain text, or -1 outside one.
    int start = -1;
    for (const QChar character : markup) {
        if (character != '*' && character != '~') {
            plain += character;
        } else if (start < 0) {
            start = int(plain.size());
        } else {
            QTextCharFormat format;
            if (character == '*')
                format.setFontWeight(QFont::Bold);
            else
                format.setFontItalic(true);
            ranges.append({start, int(plain.size()) - start, format});
            start = -1;
        }
    }
    if (start >= 0)
        throw Error("an emphasis is never closed in: " + markup);
    layout.setText(plain);
    layout.setFormats(ranges);
}

/// Breaks the text into lines, and says how tall they are together.
qreal breakLines(QTextLayout& layout, const QString& markup, qreal width, const TextStyle& style) {
    QTextOption option(style.align);
    // Unrounded widths from the font itself, so that lines break at the same words whatever the
    // output size.
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFont(fontOf(style));
    layout.setCacheEnabled(true);
    setMarkup(layout, markup);

    // Line spacing in whole units: size 37 with leading 1.4 gives 51.8, rounded to 52.
    const qreal pitch = std::round(style.size * style.leading);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, line.lineNumber() * pitch + std::round((pitch - line.height()) / 2)});
        // Word wrap never splits a word, so one that is too long would stick out of the column.
        // The extra unit allows for rounding.
        if (line.naturalTextWidth() > width + 1)
            throw Error("a word is wider than its column in: " + markup);
    }
    layout.endLayout();
    return layout.lineCount() * pitch;
}

// Splits a laid-out line into words, each with one width per character, its space included. Each
// box begins where the one before it ended, so the boxes on a line leave no gaps.
void collectWords(const QTextLayout& layout, const QTextLine& line, qreal size, std::vector<Word>& words) {
    // From just above the accents of capitals to just below the descenders.
    const qreal top = line.y() + line.ascent() - 0.92 * size;
    const qreal height = 1.2 * size;
    const QString text = layout.text();
    const int end = line.textStart() + line.textLength();

    Word word;
    qreal left = line.cursorToX(line.textStart());
    qreal wordLeft = left;
    for (int i = line.textStart(); i < end; ++i) {
        const bool isSpace = text[i] == ' ';
        const bool isLast = i + 1 == end;
        // A space at the end of a line is given a fixed width instead of being measured from the
        // layout.
        const qreal right = isSpace && isLast ? left + SPACE_WIDTH * size : line.cursorToX(i + 1);
        word.text += text[i];
        word.widths.push_back(right - left);
        left = right;
        // The last word of the text has no space of its own and gets one here: "a sea" yields "a "
        // and "sea ". A word broken after a hyphen at a line's end gets none, so its two halves
        // join again when copied.
        if (!isSpace && i + 1 == text.size()) {
            word.text += ' ';
            word.widths.push_back(SPACE_WIDTH * size);
            left += SPACE_WIDTH * size;
        }
        if (isSpace || isLast) {
            // Line coordinates are relative to the layout, so its position must be set before the
            // words are collected.
            word.box = QRectF(wordLeft, top, left - wordLeft, height).translated(layout.position());
            words.push_back(std::exchange(word, {}));
            wordLeft = left;
        }
    }
}

} // namespace

QColor tint(const QColor& colour, float strength) {
    // Scales the distance from white: at strength 0.1 a channel of 0 becomes 0.9, while 1 stays 1.
    const auto thin = [strength](float channel) { return 1 - (1 - channel) * strength; };
    return QColor::fromRgbF(thin(colour.redF()), thin(colour.greenF()), thin(colour.blueF()));
}

void Canvas::loadFonts() {
    // Asked anew each time: the registrations end with the application object, and tests make several.
    static int lastId = -1;
    // The id of the last face stands for all five. A failed load leaves it at -1, so the next call
    // starts over.
    if (QFontDatabase::applicationFontFamilies(lastId).contains(FAMILY))
        return;
    for (const char* face : {"Regular", "It", "Semibold", "Bold", "Black"}) {
        const QString path = QString(FONT_DIR "/SourceSans3-") + face + ".otf";
        lastId = QFontDatabase::addApplicationFont(path);
        if (lastId < 0)
            throw Error("cannot load the font " + path);
    }
}

// Measures one unwrapped line of plain text; emphasis marks would be counted as characters.
qreal Canvas::textWidth(const QString& text, const TextStyle& style) {
    return QFontMetricsF(fontOf(style)).horizontalAdvance(text);
}

qreal Canvas::text(const QString& markup, const QRectF& column, const TextStyle& style) {
    // Shared, because std::function needs a copyable closure and QTextLayout cannot be copied. The
    // stroke keeps it alive until playback.
    const auto layout = std::make_shared<QTextLayout>();
    const qreal height = breakLines(*layout, markup, column.width(), style);
    layout->setPosition({column.left(), std::round(column.top())});
    if (style.role == Role::Content) {
        for (int i = 0; i < layout->lineCount(); ++i)
            collectWords(*layout, layout->lineAt(i), style.size, _words);
    }
    _strokes.emplace_back([layout, colour = style.colour](QPainter& painter) {
        painter.setPen(colour);
        layout->draw(&painter, {});
    });
    return height;
}

void Canvas::centredText(const QString& markup, const QRectF& frame, const TextStyle& style) {
    QTextLayout trial;
    // The trial layout is only measured; text() then sets the markup again, lower by half the
    // spare height. Text of 190 in a frame of 390 starts 100 down, and text taller than the frame
    // starts above it.
    text(markup, frame.translated(0, (frame.height() - breakLines(trial, markup, frame.width(), style)) / 2), style);
}

void Canvas::shape(const QPainterPath& path, const QBrush& fill, const QPen& outline) {
    _strokes.emplace_back([=](QPainter& painter) {
        // Each stroke sets the pen and brush it needs, because the one before it may have left
        // others. This is what lets sinkLastTo() reorder them.
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawPath(path);
    });
}

void Canvas::panel(const QRectF& frame, qreal radius, const QBrush& fill, const QPen& outline) {
    QPainterPath path;
    path.addRoundedRect(frame, radius, radius);
    shape(path, fill, outline);
}

void Canvas::line(QPointF from, QPointF to, const QPen& pen) {
    QPainterPath path(from);
    path.lineTo(to);
    shape(path, Qt::NoBrush, pen);
}

void Canvas::picture(const QString& name, const QRectF& frame, qreal radius) {
    _strokes.emplace_back([name, radius, frame = frame.toRect()](QPainter& painter) {
        // A brush, because the edge of a clip is not smoothed.
        QBrush brush(art::picture(name, frame.size()));
        // A texture brush starts at the painter's origin, not at the shape's corner, so it is
        // moved to the frame.
        brush.setTransform(QTransform::fromTranslate(frame.x(), frame.y()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(frame, radius, radius);
    });
}

void Canvas::sprite(const QString& name, const QRectF& square) {
    _strokes.emplace_back([=](QPainter& painter) { art::drawSprite(painter, name, square); });
}

void Canvas::icon(const QString& name, const QRectF& square, const QColor& colour) {
    _strokes.emplace_back([=](QPainter& painter) { art::drawIcon(painter, name, square, colour); });
}

void Canvas::sinkLastTo(size_t depth) {
    // With strokes a, b, c, d and depth 1 the order becomes a, d, b, c. Only one stroke is moved,
    // so the background must be a single call, and at least one stroke must have been recorded
    // since the depth was noted.
    std::rotate(_strokes.begin() + qsizetype(depth), _strokes.end() - 1, _strokes.end());
}

void Canvas::paint(QPainter& painter) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& stroke : _strokes)
        stroke(painter);
}

QImage Canvas::toImage(const QRectF& area, QSize size, const QColor& background) const {
    // Only a background that is not opaque needs an alpha channel.
    QImage image(size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    // The translation, though set second, acts on points first: with an area 400 wide from x = 100
    // and an image of 200 pixels, x = 300 lands on pixel 100.
    painter.scale(size.width() / area.width(), size.height() / area.height());
    painter.translate(-area.topLeft());
    paint(painter);
    painter.end();
    return image;
}

} // namespace tavelo::sample
