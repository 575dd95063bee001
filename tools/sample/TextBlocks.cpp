/*
 * Draws the blocks that hold text, from headings and lists to boxes, tables and marks. A block
 * starts at the top of its slot, draws on the sheet's canvas and returns the height it took, which
 * the caller uses to place what follows. The slot's height is an offer: box, lines and mark
 * stretch to fill it, and it may be zero when a block is only being measured. Where a background
 * depends on the height of its content, the content is drawn first and the panel is then sunk
 * beneath it.
 */
#include "sample/Blocks.h"

#include "sample/Support.h"

namespace tavelo::sample::blocks {
namespace {

struct BoxKind {
    const char* icon;
    QColor colour;
};

// The table is built anew on each call because two kinds take the page's accent; a static one
// would keep the accent of the first page.
BoxKind boxKind(const Sheet& sheet, const QString& name) {
    const QHash<QString, BoxKind> kinds = {
        {"goals", {"target", sheet.page.accent}},       {"remember", {"pin", sheet.page.accent}},
        {"fact", {"lightbulb", QColor(0xc97400)}},      {"experiment", {"flask-conical", QColor(0x0b8a80)}},
        {"exercises", {"pencil", QColor(0xd1495b)}},    {"words", {"languages", QColor(0x5560c4)}},
        {"care", {"triangle-alert", QColor(0xd9531e)}},
    };
    if (!kinds.contains(name))
        throw Error(QString("there is no box of the kind \"%1\"").arg(name));
    return kinds[name];
}

TextStyle bold(qreal size, const QColor& colour) {
    return {.size = size, .colour = colour, .weight = QFont::Bold, .leading = 1.25};
}

void setNumber(Canvas& canvas, const QString& number, const QRectF& frame, const QColor& fill, const QColor& ink) {
    // Half the height as radius makes a pill of a wide frame and a circle of a square one.
    canvas.panel(frame, frame.height() / 2, fill);
    canvas.centredText(number, frame,
                       {.size = frame.height() * 0.6,
                        .colour = ink,
                        .weight = QFont::Bold,
                        .align = Qt::AlignHCenter,
                        .role = Role::Ornament});
}

/// A title on the left and its folio on the right, joined by dots.
void setContentsLine(Canvas& canvas, const Heading& heading, const QRectF& frame, TextStyle style) {
    constexpr qreal INDENT = 84;
    canvas.centredText(heading.number, frame, style);
    canvas.centredText(heading.title, frame.adjusted(INDENT, 0, 0, 0), style);
    const qreal y = frame.center().y() + style.size * 0.3;
    // The dots start 20 pixels after the measured title and stop 60 before the right edge, which
    // leaves room for the folio.
    canvas.line({frame.left() + INDENT + Canvas::textWidth(heading.title, style) + 20, y}, {frame.right() - 60, y},
                QPen(tint(heading.accent, 0.45f), 3, Qt::DotLine, Qt::RoundCap));
    // The style is this function's own copy, so the caller's alignment stays as it was.
    style.align = Qt::AlignRight;
    canvas.centredText(QString::number(heading.folio), frame, style);
}

} // namespace

qreal lesson(Sheet& sheet, const Node& node, const QRectF& slot) {
    const QRectF pill(slot.left(), slot.top() + 4, 124, 72);
    if (node.has("number"))
        setNumber(sheet.canvas, node["number"], pill, sheet.page.accent, PAPER);
    // With a number the title moves right by 150 pixels, the pill's 124 and a gap of 26; without
    // one it starts at the slot's edge.
    const qreal indent = node.has("number") ? pill.width() + 26 : 0;
    return sheet.canvas.text(node.text, slot.adjusted(indent, 0, 0, 0), bold(64, sheet.page.accent));
}

qreal heading(Sheet& sheet, const Node& node, const QRectF& slot) {
    return sheet.canvas.text(node.text, slot, bold(node.number("size", sheet.body(1.2).size), sheet.page.accent));
}

qreal paragraph(Sheet& sheet, const Node& node, const QRectF& slot) {
    return sheet.canvas.text(node.text, slot, sheet.body(node.name == "lead" ? 1.15 : 1));
}

qreal list(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal ITEM_GAP = 10;
    const bool isNumbered = node.name == "steps";
    const TextStyle style = sheet.body(0.95);
    QRectF rest = slot.adjusted(isNumbered ? 58 : 36, 0, 0, 0);
    int number = 0;
    for (const Node& item : node.children) {
        // The middle of the item's first line, so that the marker stays beside that line when the
        // text wraps.
        const qreal middle = rest.top() + style.size * style.leading / 2;
        if (isNumbered)
            setNumber(sheet.canvas, QString::number(++number), squareAround({slot.left() + 20, middle}, 40), INK,
                      PAPER);
        else
            sheet.canvas.panel(squareAround({slot.left() + 10, middle + 2}, 14), 7, sheet.page.accent);
        rest.translate(0, sheet.canvas.text(item.text, rest, style) + ITEM_GAP);
    }
    // Takes back the gap after the last item: three items of 50 pixels give 170, not 180.
    return rest.top() - ITEM_GAP - slot.top();
}

qreal box(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal PADDING = 30;
    constexpr qreal HEAD = 92;
    const BoxKind kind = boxKind(sheet, node["kind"]);
    Canvas& canvas = sheet.canvas;
    // Remembers how much is on the canvas before the content, so that the panel drawn last can be
    // sunk to this place.
    const size_t depth = canvas.depth();

    const QRectF disc(slot.left() + PADDING - 4, slot.top() + 22, 56, 56);
    canvas.panel(disc, 28, kind.colour);
    canvas.icon(kind.icon, squareAround(disc.center(), 34), PAPER);
    canvas.centredText(node["title"], {disc.right() + 16, disc.top(), slot.width() - 120, disc.height()},
                       bold(37, kind.colour));

    // When the box is measured its slot has no height, and this one's becomes negative. The
    // function column then skips sharing out space and gives the natural height.
    const QRectF inside = slot.adjusted(PADDING, HEAD, -PADDING, -PADDING);
    // Children take precedence: the node's own text is set only when there are none.
    const qreal used =
        node.children.empty() ? canvas.text(node.text, inside, sheet.body(0.95)) : column(sheet, node, inside);
    // Content of 200 pixels needs 92 + 200 + 30 = 322, but a slot of 400 makes the box 400 high.
    const qreal height = std::max(slot.height(), HEAD + used + PADDING);
    canvas.panel({slot.topLeft(), QSizeF(slot.width(), height)}, RADIUS, tint(kind.colour, 0.09f),
                 QPen(tint(kind.colour, 0.3f), 2));
    canvas.sinkLastTo(depth);
    return height;
}

qreal table(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr QMarginsF PADDING(22, 11, 12, 11);
    // The shares are relative widths, and their number fixes how many cells a row must have.
    // Shares of "2 1 1" split 1000 pixels into 500, 250 and 250.
    const QStringList shares = node["shares"].split(' ');
    qreal total = 0;
    for (const QString& share : shares)
        total += share.toDouble();

    qreal y = slot.top();
    for (size_t row = 0; row < node.children.size(); ++row) {
        const QStringList cells = node.children[row].text.split('|');
        if (cells.size() != shares.size())
            throw Error("this row does not match its table: " + node.children[row].text);
        TextStyle style = sheet.body(0.91);
        if (row == 0) {
            style.colour = PAPER;
            style.weight = QFont::Bold;
        }
        const size_t depth = sheet.canvas.depth();
        qreal x = slot.left();
        qreal height = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QRectF cell(x, y, slot.width() * shares[i].toDouble() / total, 0);
            // The cell has no height yet; the tallest text in the row decides it.
            height = std::max(height, sheet.canvas.text(cells[i].trimmed(), cell - PADDING, style));
            x = cell.right();
        }
        height += PADDING.top() + PADDING.bottom();
        // The first row gets the full accent as a header, and the rows after it alternate between
        // two light tints.
        const float strength = row == 0 ? 1 : row % 2 ? 0.06f : 0.14f;
        // The panel is 3 pixels shorter than the row, which leaves a thin strip between
        // neighbours.
        sheet.canvas.panel({slot.left(), y, slot.width(), height - 3}, 10, tint(sheet.page.accent, strength));
        sheet.canvas.sinkLastTo(depth);
        y += height;
    }
    return y - slot.top();
}

qreal lines(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal PITCH = 58;
    const qreal height = std::max(slot.height(), node.number("count", 1) * PITCH - GAP / 2);
    // Works upwards from the foot, so extra height brings more lines and not wider spacing. A
    // height of 120 gives lines at 114 and 56 below the top; the next would be at -2.
    for (qreal y = slot.top() + height - 6; y > slot.top() + 16; y -= PITCH)
        sheet.canvas.line({slot.left(), y}, {slot.right(), y}, QPen(tint(FAINT_INK, 0.5f), 2));
    return height;
}

qreal contents(Sheet& sheet, const Node&, const QRectF& slot) {
    qreal y = slot.top();
    // Returns the frame at the present y and moves y on past it, so the chapter's panel must be
    // drawn before this is called.
    const auto nextLine = [&](qreal height) {
        return QRectF(slot.left() + 28, std::exchange(y, y + height), slot.width() - 56, height);
    };
    for (const Heading& chapter : sheet.book.chapters) {
        sheet.canvas.panel({slot.left(), y, slot.width(), 64}, 16, tint(chapter.accent, 0.13f));
        setContentsLine(sheet.canvas, chapter, nextLine(64), bold(38, chapter.accent));
        y += 6;
        for (const Heading& entry : chapter.lessons)
            setContentsLine(sheet.canvas, entry, nextLine(48), sheet.body(0.95));
        y += 16;
    }
    // Drops the space after the last chapter. A single chapter with three lessons takes 64 + 6 + 3
    // * 48 = 214 pixels.
    return y - 16 - slot.top();
}

qreal mark(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal ICON = 84;
    constexpr qreal PADDING = 22;
    Canvas& canvas = sheet.canvas;
    const size_t depth = canvas.depth();

    QRectF words = slot.adjusted(ICON + 2 * PADDING, PADDING, -PADDING, 0);
    words.translate(0, canvas.text(node["title"], words, bold(35, sheet.page.accent)));
    if (node.has("invite"))
        words.translate(0, canvas.text(node["invite"], words, {.size = 31, .leading = 1.3}));

    // The icon and its padding set the least height, 84 + 2 * 22 = 128, however short the words
    // are.
    const qreal height = std::max({slot.height(), words.top() - slot.top() + PADDING, ICON + 2 * PADDING});
    canvas.panel({slot.topLeft(), QSizeF(slot.width(), height)}, RADIUS, PAPER,
                 QPen(tint(sheet.page.accent, 0.7f), 3, Qt::DashLine, Qt::RoundCap));
    canvas.sinkLastTo(depth);
    // The icon itself is not drawn here; its spot is recorded in the sheet. The pointer leads into
    // the book's node, which must stay in place as long as the sheet is used.
    sheet.marks.push_back({&node, slot.topLeft() + QPointF(PADDING, PADDING)});
    return height;
}

} // namespace tavelo::sample::blocks
