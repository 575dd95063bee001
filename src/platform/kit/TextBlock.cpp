/*
 * Lays text out in a cached QTextLayout and paints, measures or searches it for links from there.
 * The setters only mark the layout stale; size(), draw() and linkAt() first call layOut(), which
 * rebuilds it when it is stale or the wrap width differs from the last one. Lines are kept in
 * units of the font's whole pixels, and fontScale() converts between these and the exact size of
 * the format.
 */
#include "platform/kit/TextBlock.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace tavelo {
namespace {

/// The distance of two baselines, in font sizes. The font's own is made for prose, too loose for buttons and rows.
constexpr qreal LINE_HEIGHT = 1.2;
// Stands in for a missing wrap width. The measured size comes from the natural width of the lines,
// so this number never shows in it.
constexpr qreal UNLIMITED_WIDTH = 1e6;
/// Text that is given the very size it measured must not wrap or be elided over a rounding error.
constexpr qreal TOLERANCE = 0.05;

} // namespace

void TextBlock::setText(const QString& text) {
    _text = text;
    _isLaidOut = false;
}

void TextBlock::setFormat(const TextFormat& format) {
    // The exchange stores the new format and hands back the old, so setting an equal one keeps the
    // layout.
    if (std::exchange(_format, format) != format)
        _isLaidOut = false;
}

void TextBlock::setMarkup(Markup markup) {
    _markup = markup;
    _isLaidOut = false;
}

QSizeF TextBlock::size(std::optional<qreal> wrapWidth) const {
    layOut(wrapWidth);
    return _size;
}

void TextBlock::draw(QPainter& painter, QPointF corner, qreal width, std::optional<qreal> wrapWidth,
                     qreal height) const {
    if (_text.isEmpty())
        return;
    layOut(wrapWidth);
    painter.save();
    painter.translate(corner);
    painter.scale(fontScale(), fontScale());
    painter.setPen(_format.color);
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        // The bottom of line i + 1, in unscaled pixels like `height`. With size 10 and leading 2,
        // i = 0 gives 2 * (12 + 2) - 2 = 26: two lines and one gap. At a height of 20 the first
        // line is therefore the last to be drawn, and carries the ellipsis.
        const qreal nextBottom = (i + 2) * (LINE_HEIGHT * _format.size + _format.leading) - _format.leading;
        if (i + 1 < _layout.lineCount() && nextBottom > height + TOLERANCE) {
            drawElided(painter, line, width);
            break;
        }
        line.draw(&painter, {indent(line, width), 0});
    }
    painter.restore();
}

QString TextBlock::linkAt(QPointF point, qreal width, std::optional<qreal> wrapWidth) const {
    layOut(wrapWidth);
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        // Undoes what draw() does: first the scale, then the shift that aligns the line. The
        // line's own height in the block is already part of its rectangle.
        const QPointF inLine = point / fontScale() - QPointF(indent(line, width), 0);
        if (!line.naturalTextRect().contains(inLine))
            continue;
        const int character = line.xToCursor(inLine.x(), QTextLine::CursorOnCharacter);
        // readHtml() turns the address of a link into a title, which Qt keeps as the tool tip of
        // the run. Plain text has no runs, and a run without a title gives an empty string.
        for (const QTextLayout::FormatRange& range : _layout.formats()) {
            if (character >= range.start && character < range.start + range.length)
                return range.format.toolTip();
        }
    }
    return {};
}

void TextBlock::layOut(std::optional<qreal> wrapWidth) const {
    if (_isLaidOut && wrapWidth == _wrapWidth)
        return;
    _isLaidOut = true;
    _wrapWidth = wrapWidth;

    // Must come before any use of fontScale(), which divides by the pixel size of this font. For
    // the same reason the callers scale only after layOut().
    _layout.setFont(_format.font());
    // Runs left over from HTML would otherwise colour a plain text set later.
    _layout.clearFormats();
    // QTextLayout breaks at the line separator, not at a line feed. The pair "\r\n" is replaced
    // first, or it would count as two breaks.
    if (_markup == Markup::Html)
        readHtml();
    else
        _layout.setText(QString(_text).replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator));

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);

    const qreal lineHeight = LINE_HEIGHT * _layout.font().pixelSize();
    const qreal leading = _format.leading / fontScale();
    // Starting one leading above zero puts the first line at 0 and leaves no gap after the last.
    // With a line height of 24 and a leading of 4, the tops are 0 and 28, and the height grows
    // from -4 to 24 to 52.
    QSizeF size(0, -leading);
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(wrapWidth ? *wrapWidth / fontScale() + TOLERANCE : UNLIMITED_WIDTH);
        const qreal top = size.height() + leading;
        // The font's own line height may be more or less than ours; the difference is split evenly
        // above and below.
        line.setPosition({0, top + (lineHeight - line.height()) / 2});
        size = {std::max(size.width(), line.naturalTextWidth()), top + lineHeight};
    }
    _layout.endLayout();
    _size = size * fontScale();
}

void TextBlock::readHtml() const {
    QTextDocument document;
    // Qt would give every link its own blue. As an underlined run with a title, it keeps the colour around it.
    document.setHtml(QString(_text).replace("<a href=", "<u title=").replace("</a>", "</u>"));

    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QChar::LineSeparator;
        for (QTextLayout::FormatRange range : block.textFormats()) {
            // The runs of a block count from its own start, so they move by the text gathered so
            // far, separator included. After a first block "ab" the next one starts at 3.
            range.start += int(text.size());
            formats.append(range);
        }
        text += block.text();
    }
    _layout.setText(text);
    _layout.setFormats(formats);
}

void TextBlock::drawElided(QPainter& painter, const QTextLine& line, qreal width) const {
    // With the next line the text is usually too wide, and is cut at the edge. Otherwise it gets its ellipsis anyway.
    const QTextLine next = _layout.lineAt(line.lineNumber() + 1);
    QString text = _layout.text().mid(line.textStart(), line.textLength() + next.textLength()).simplified();
    // More lines follow the next one, so the ellipsis is needed even if both fit. Where the next
    // is the last, nothing is left out unless elidedText() cuts it.
    if (next.lineNumber() + 1 < _layout.lineCount())
        text += u'…';

    const QFontMetricsF metrics(_layout.font());
    const qreal room = width / fontScale();
    text = metrics.elidedText(text, Qt::ElideRight, room);
    const qreal left = alignedOffset(_format.align, room - metrics.horizontalAdvance(text));
    painter.setFont(_layout.font());
    // drawText() wants the baseline, so the ascent is added to the line's top. The runs of HTML
    // play no part here: the whole line takes the pen and font of the format.
    painter.drawText(QPointF(left, line.y() + line.ascent()), text);
}

qreal TextBlock::indent(const QTextLine& line, qreal width) const {
    return alignedOffset(_format.align, width / fontScale() - line.naturalTextWidth());
}

} // namespace tavelo
