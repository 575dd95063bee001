/*
 * Draws chapter openings, labelled figures, cards and bar charts. Each block starts at the top of
 * its slot, draws on the sheet's canvas and returns the height it took, which may be more than the
 * slot has. Cards, charts, chapters with art and figures with a `height` also stretch to fill a
 * taller slot. What is drawn later covers what came before, so the order of the calls matters
 * throughout.
 */
#include "sample/Blocks.h"

#include "sample/Art.h"

namespace tavelo::sample::blocks {
namespace {

/// A label with a colour is lettered straight on the picture; the others stand on a white tag.
void setLabel(Sheet& sheet, const Node& label, const QTransform& toPage) {
    const TextStyle style{.size = label.number("size", 31),
                          .colour = label.has("colour") ? QColor(label["colour"]) : INK,
                          .weight = QFont::DemiBold,
                          .align = Qt::AlignHCenter};
    // The tag leaves 20 on either side of the text and is 1.7 times as high as the letters: 52.7
    // for the default size of 31.
    QRectF tag(0, 0, Canvas::textWidth(label.text, style) + 40, style.size * 1.7);
    tag.moveCenter(toPage.map(label.point("at")));
    // The pointer starts at the centre of the tag and is drawn first, so that a white tag covers
    // its beginning.
    if (label.has("to")) {
        const QPointF target = toPage.map(label.point("to"));
        sheet.canvas.line(tag.center(), target, QPen(INK, 2.5));
        sheet.canvas.panel(squareAround(target, 14), 7, INK, QPen(PAPER, 2));
    }
    if (!label.has("colour"))
        sheet.canvas.panel(tag, tag.height() / 2, PAPER, QPen(tint(INK, 0.25f), 1.5));
    sheet.canvas.centredText(label.text, tag, style);
}

} // namespace

qreal chapter(Sheet& sheet, const Node& node, const QRectF& slot) {
    Canvas& canvas = sheet.canvas;
    // Stays 0 without art, and the block is then just the title band of 120. With art and the
    // default of 360, a slot 600 high gives a picture of 480 and a block of 600; a slot of no
    // height gives 360 and 480.
    qreal pictureHeight = 0;
    if (node.has("art")) {
        // The picture runs off the top and the sides of the page, and ends in a wave.
        pictureHeight = std::max(node.number("height", 360), slot.height() - 120);
        const qreal foot = slot.top() + pictureHeight;
        canvas.picture(node["art"], {0, 0, PAGE.width(), foot});
        // The curve starts and ends 10 beyond the page, which keeps the ends of its thick stroke
        // out of sight.
        QPainterPath wave({-10, foot - 70});
        wave.cubicTo({480, foot - 150}, {900, foot + 50}, {PAGE.width() + 10, foot - 70});
        // The same curve, led round below the picture's foot, is filled with paper to hide the
        // lower edge. The stroke comes afterwards, so that it lies on the seam.
        QPainterPath below = wave;
        below.lineTo(PAGE.width() + 10, foot + 4);
        below.lineTo(-10, foot + 4);
        canvas.shape(below, PAPER);
        canvas.shape(wave, Qt::NoBrush, QPen(sheet.page.accent, 14));
    }

    const QRectF band(slot.left(), slot.top() + pictureHeight, slot.width(), 120);
    TextStyle style{.size = 84, .colour = sheet.page.accent, .weight = QFont::Black};
    // A number takes a tile of 120 and a gap of 30, so the title moves 150 to the right.
    canvas.centredText(node.text, band.adjusted(node.has("number") ? 150 : 0, 0, 0, 0), style);
    if (node.has("number")) {
        const QRectF tile(band.topLeft(), QSizeF(120, 120));
        canvas.panel(tile, 34, sheet.page.accent);
        style.colour = PAPER;
        style.align = Qt::AlignHCenter;
        style.role = Role::Ornament;
        canvas.centredText(node["number"], tile, style);
    }
    return band.bottom() - slot.top();
}

qreal figure(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal CAPTION_GAP = 10;
    const TextStyle captionStyle{.size = 29, .colour = FAINT_INK};
    // The caption is set on a throwaway canvas just to learn its height, which the frame needs
    // before the caption can be placed below it.
    const qreal caption = node.text.isEmpty() ? 0 : CAPTION_GAP + Canvas().text(node.text, slot, captionStyle);

    const QSizeF natural = art::pictureSize(node["art"]);
    QRectF frame = slot;
    // With a `height` of 300, a slot of 500 and a caption of 50, the frame grows to 450 and the
    // block fills the slot. Without `height` the art keeps its proportions: 300 x 200 in a slot
    // 600 wide becomes 400 high.
    frame.setHeight(node.has("height") ? std::max(node.number("height"), slot.height() - caption)
                                       : std::round(slot.width() * natural.height() / natural.width()));
    sheet.canvas.picture(node["art"], frame, RADIUS);
    // Labels give their points in the art's coordinates; this carries them to where the frame puts
    // the art.
    const QTransform toPage = art::placement(node["art"], frame);
    for (const Node& label : node.children)
        setLabel(sheet, label, toPage);
    sheet.canvas.text(node.text, frame.translated(0, frame.height() + CAPTION_GAP), captionStyle);
    return frame.height() + caption;
}

qreal card(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal PADDING = 18;
    Canvas& canvas = sheet.canvas;
    const size_t depth = canvas.depth();

    // At most 190, less in a narrow card: a slot 200 wide gives 200 - 54 = 146.
    const qreal side = std::min(190.0, slot.width() - 3 * PADDING);
    const QRectF disc = squareAround({slot.center().x(), slot.top() + PADDING + side / 2}, side);
    canvas.panel(disc, side / 2, PAPER);
    canvas.sprite(node["sprite"], squareAround(disc.center(), side * 0.8));

    // The space still free. It moves down by the height of each text, so its top ends below the
    // last one.
    QRectF rest(slot.left() + PADDING, disc.bottom() + 8, slot.width() - 2 * PADDING, 0);
    TextStyle style{.size = 33, .colour = sheet.page.accent, .weight = QFont::Bold, .align = Qt::AlignHCenter};
    rest.translate(0, canvas.text(node["title"], rest, style));
    if (!node.text.isEmpty())
        rest.translate(0, canvas.text(node.text, rest, {.size = 30, .align = Qt::AlignHCenter, .leading = 1.3}));

    const qreal height = std::max(slot.height(), rest.top() + PADDING - slot.top());
    canvas.panel({slot.topLeft(), QSizeF(slot.width(), height)}, RADIUS, tint(sheet.page.accent, 0.1f));
    // The height of the panel is known only after the texts are set, so it is drawn last and sunk
    // to the depth noted at the start, beneath the disc, the sprite and the texts. The arrow comes
    // after this and stays on top.
    canvas.sinkLastTo(depth);

    if (node.has("arrow")) { // from the card before
        const QRectF button = squareAround({slot.left() - 18, disc.center().y()}, 60);
        canvas.panel(button, 30, sheet.page.accent, QPen(PAPER, 4));
        canvas.icon("arrow-right", squareAround(button.center(), 36), PAPER);
    }
    return height;
}

qreal chart(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal LABEL = 46;
    const qreal height = std::max(node.number("height", 300), slot.height());
    const qreal base = slot.top() + height - LABEL;
    // The chart needs at least one bar, and one value above 0, since both the width and the shares
    // divide by them.
    const qreal pitch = slot.width() / qreal(node.children.size());
    qreal greatest = 0;
    for (const Node& bar : node.children)
        greatest = std::max(greatest, bar.number("value"));

    qreal x = slot.left();
    for (const Node& bar : node.children) {
        const qreal share = bar.number("value") / greatest;
        // One LABEL is kept below the bars for their names and one above for their values. In a
        // height of 300 the base lies at 254 and the greatest bar is 208 high, which leaves 46
        // above it; half that value gives 104.
        const qreal top = base - share * (height - 2 * LABEL);
        // The bar takes 0.64 of its column with 0.18 free on either side. Its tint runs from 0.35
        // for a value of 0 to full strength for the greatest.
        sheet.canvas.panel({x + pitch * 0.18, top, pitch * 0.64, base - top}, 8,
                           tint(sheet.page.accent, float(0.35 + 0.65 * share)));
        sheet.canvas.centredText(bar.text, {x, base, pitch, LABEL}, {.size = 27, .align = Qt::AlignHCenter});
        sheet.canvas.centredText(bar["value"], {x, top - LABEL, pitch, LABEL},
                                 {.size = 28, .weight = QFont::Bold, .align = Qt::AlignHCenter});
        x += pitch;
    }
    sheet.canvas.line({slot.left(), base}, {slot.right(), base}, QPen(FAINT_INK, 2));
    return height;
}

} // namespace tavelo::sample::blocks
