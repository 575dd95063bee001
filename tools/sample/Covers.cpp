/*
 * Paints the two covers at fixed positions in page units. Later strokes cover earlier ones, so
 * each cover starts with its large surfaces and ends with the publisher's band from setImprint().
 * The order of the text calls is also the order of the recorded words. The publisher's name is an
 * ornament and stays out of them.
 */
#include "sample/Blocks.h"

namespace tavelo::sample::blocks {
namespace {

constexpr qreal MARGIN = 120;
// It has no height because Canvas::text() uses only the left edge, top and width; callers move it
// down to where the text begins.
constexpr QRectF COLUMN(MARGIN, 0, PAGE.width() - 2 * MARGIN, 0);

void setImprint(Sheet& sheet) {
    const QRectF band(0, PAGE.height() - 150, PAGE.width(), 150);
    sheet.canvas.panel(band, 0, sheet.page.accent.darker(140));
    sheet.canvas.icon("book-open", squareAround({MARGIN + 32, band.center().y()}, 64), SUNSHINE);
    sheet.canvas.centredText(sheet.book.root["publisher"], band.adjusted(MARGIN + 88, 0, 0, 0),
                             {.size = 48, .colour = PAPER, .weight = QFont::Bold, .role = Role::Ornament});
}

} // namespace

void frontCover(Sheet& sheet) {
    constexpr qreal HORIZON = 660;
    const Node& book = sheet.book.root;
    Canvas& canvas = sheet.canvas;
    // Reaches 10 units under the imprint's band, so no gap can show between them.
    canvas.picture(sheet.page.node["art"], {0, HORIZON, PAGE.width(), PAGE.height() - HORIZON - 140});

    // The curved lower edge stays below HORIZON all the way across and hides the picture's
    // straight top. The other sides lie 20 outside the page, which keeps their half of the 18 wide
    // outline out of sight.
    QPainterPath head({-20, -20});
    head.lineTo(-20, HORIZON + 130);
    head.cubicTo({500, HORIZON + 230}, {950, HORIZON - 60}, {PAGE.width() + 20, HORIZON + 50});
    head.lineTo(PAGE.width() + 20, -20);
    canvas.shape(head, sheet.page.accent, QPen(PAPER, 18));

    canvas.text(book["editors"], COLUMN.translated(0, 90), {.size = 42, .colour = PAPER, .weight = QFont::DemiBold});
    canvas.centredText(book["subject"], {MARGIN, 180, 950, 390},
                       {.size = 172, .colour = PAPER, .weight = QFont::Black, .leading = 1.02});
    canvas.text(book["motto"], COLUMN.translated(0, 590), {.size = 52, .colour = SUNSHINE, .weight = QFont::DemiBold});

    // Starts at x = 1095, just right of the subject's frame, which ends at 1070. A radius of half
    // the width makes the panel a circle.
    const QRectF disc = squareAround({1250, 380}, 310);
    canvas.panel(disc, disc.width() / 2, SUNSHINE, QPen(PAPER, 14));
    canvas.centredText(
        book["grade"], disc,
        {.size = 240, .colour = sheet.page.accent.darker(130), .weight = QFont::Black, .align = Qt::AlignHCenter});

    for (const Node* badge : sheet.page.node.all("badge")) {
        // Runs 60 past the right edge, so only its left end looks round. The text's frame is
        // shortened by the same 60 to centre it on the visible part.
        const QRectF ribbon(PAGE.width() - 680, PAGE.height() - 330, 740, 124);
        canvas.panel(ribbon, ribbon.height() / 2, SUNSHINE, QPen(PAPER, 10));
        canvas.centredText(badge->text, ribbon.adjusted(0, 0, -60, 0),
                           {.size = 68, .weight = QFont::Black, .align = Qt::AlignHCenter});
    }
    setImprint(sheet);
}

void backCover(Sheet& sheet) {
    const Node& back = sheet.page.node;
    Canvas& canvas = sheet.canvas;
    canvas.panel(PAGE, 0, sheet.page.accent);

    // The top of this rectangle is the writing position: each part moves it down by the height it
    // took plus a gap.
    QRectF rest = COLUMN.translated(0, 190);
    const TextStyle body{.size = 46, .colour = PAPER};
    rest.translate(0,
                   canvas.text(sheet.book.root["title"], rest, {.size = 100, .colour = PAPER, .weight = QFont::Black}));
    canvas.panel({MARGIN, rest.top() + 16, 200, 14}, 7, SUNSHINE);
    rest.translate(0, 90);
    rest.translate(0, canvas.text(back.text, rest, body) + 80);
    for (const Node& item : back.children) {
        const QRectF tile(rest.topLeft(), QSizeF(104, 104));
        canvas.panel(tile, 28, sheet.page.accent.darker(140));
        canvas.icon(item["icon"], squareAround(tile.center(), 60), SUNSHINE);
        // The 140 is the tile's 104 plus the gap of 36, so the text ends at the column's right
        // edge.
        canvas.centredText(item.text, {tile.right() + 36, tile.top(), rest.width() - 140, tile.height()}, body);
        rest.translate(0, 136);
    }

    const QStringList sprites = back["sprites"].split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < sprites.size(); ++i) {
        // Each sprite is centred in an equal share of the column: three stand at 1/6, 1/2 and 5/6
        // of its width. Odd ones sit 70 lower. With no sprites the loop does not run, so nothing
        // is divided by zero.
        const QPointF centre(MARGIN + COLUMN.width() * (qreal(i) + 0.5) / qreal(sprites.size()), i % 2 ? 1660 : 1590);
        canvas.panel(squareAround(centre, 280), 140, tint(sheet.page.accent, 0.1f));
        canvas.sprite(sprites[i], squareAround(centre, 210));
    }
    setImprint(sheet);
}

} // namespace tavelo::sample::blocks
