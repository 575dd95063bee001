// A recorded drawing that knows where each of its letters stands. The page image and the page's text file both come
// from it, so they cannot disagree. A canvas is played back on the thread that recorded it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <functional>
#include <vector>

namespace tavelo::sample {

inline constexpr QColor INK(0x24, 0x30, 0x3f);
inline constexpr QColor FAINT_INK(0x66, 0x72, 0x80);
inline constexpr QColor PAPER(0xff, 0xff, 0xff);
inline constexpr QColor SUNSHINE(0xff, 0xc9, 0x3c);

/// The colour thinned with white, as a printer's screen of that strength.
QColor tint(const QColor& colour, float strength);

/// Ornaments (folios, running heads, list numbers) are printed, but can be neither selected nor found.
enum class Role { Content, Ornament };

struct TextStyle {
    qreal size = 37;
    QColor colour = INK;
    QFont::Weight weight = QFont::Normal;
    Qt::Alignment align = Qt::AlignLeft;
    qreal leading = 1.4;
    Role role = Role::Content;
};

/// A word and the space after it: the reader puts nothing between the words that it copies.
struct Word {
    QString text;
    QRectF box;
    std::vector<qreal> widths;
};

class Canvas {
public:
    /// Registers the type faces; call it once on the main thread before any text is set.
    static void loadFonts();
    static qreal textWidth(const QString& text, const TextStyle& style);

    /// Sets text, in which *this* is bold and ~this~ italic, down from the top of `column`. Returns its height.
    qreal text(const QString& markup, const QRectF& column, const TextStyle& style);
    /// Sets text half way down `frame`.
    void centredText(const QString& markup, const QRectF& frame, const TextStyle& style);

    void shape(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void panel(const QRectF& frame, qreal radius, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void line(QPointF from, QPointF to, const QPen& pen);
    void picture(const QString& name, const QRectF& frame, qreal radius = 0);
    void sprite(const QString& name, const QRectF& square);
    void icon(const QString& name, const QRectF& square, const QColor& colour);

    /// A background is sized after its contents: note the depth before them, draw it last, and sink it there.
    size_t depth() const { return _strokes.size(); }
    void sinkLastTo(size_t depth);

    const std::vector<Word>& words() const { return _words; }
    void paint(QPainter& painter) const;
    /// The part `area` of the drawing, scaled to `size` pixels.
    QImage toImage(const QRectF& area, QSize size, const QColor& background = PAPER) const;

private:
    std::vector<std::function<void(QPainter&)>> _strokes;
    std::vector<Word> _words;
};

inline QRectF squareAround(QPointF centre, qreal side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

} // namespace tavelo::sample
