/*
 * Sets one page by handing each node to the function for its kind, with column and columns
 * dividing the space among their children. Both may set a block twice: once on a scratch sheet to
 * learn its height, then on the real sheet in its final slot. setBlock is the common way in, so
 * containers can nest. An Error from a block travels up to typeset, which adds the book's title
 * and the page number.
 */
#include "sample/Typesetter.h"

#include "sample/Blocks.h"
#include "sample/Marks.h"
#include "sample/Support.h"

namespace tavelo::sample {
namespace {

constexpr QRectF TYPE_AREA(120, 160, 1270, 1730);

qreal setBlock(Sheet& sheet, const Node& node, const QRectF& slot) {
    using namespace blocks;
    static const QHash<QString, Block*> KINDS = {
        {"column", column},   {"columns", columns}, {"lesson", lesson}, {"h", heading},
        {"p", paragraph},     {"lead", paragraph},  {"bullets", list},  {"steps", list},
        {"box", box},         {"table", table},     {"lines", lines},   {"contents", contents},
        {"chapter", chapter}, {"figure", figure},   {"card", card},     {"chart", chart},
    };
    // Marks are recognised before the table is consulted. A name that is not in the table gives a
    // null pointer, which is reported below.
    Block* const block = isMark(node) ? mark : KINDS.value(node.name);
    if (!block)
        throw Error(QString("<%1> is not a block").arg(node.name));
    return block(sheet, node, slot);
}

/// The height that a block takes when it is offered none.
qreal measure(const Sheet& sheet, const Node& node, qreal width) {
    // The scratch sheet takes the drawing and the recorded marks with it when it goes, so
    // measuring leaves the real sheet untouched.
    Sheet scratch{sheet.book, sheet.page};
    return setBlock(scratch, node, {0, 0, width, 0});
}

void setRunningHead(Sheet& sheet) {
    // Odd folios are right-hand pages. These show the chapter at the right, the others the book's
    // title at the left.
    const bool isRight = sheet.page.folio % 2 != 0;
    sheet.canvas.panel({0, 0, PAGE.width(), 22}, 0, sheet.page.accent);
    sheet.canvas.text((isRight ? sheet.page.chapter : sheet.book.root["title"]).toUpper(), TYPE_AREA.translated(0, -96),
                      {.size = 24,
                       .colour = sheet.page.accent,
                       .weight = QFont::DemiBold,
                       .align = isRight ? Qt::AlignRight : Qt::AlignLeft,
                       .role = Role::Ornament});
}

void setFolio(Sheet& sheet) {
    const bool isRight = sheet.page.folio % 2 != 0;
    const QRectF tab(isRight ? TYPE_AREA.right() - 84 : TYPE_AREA.left(), TYPE_AREA.bottom() + 50, 84, 56);
    const qreal y = tab.center().y();
    // Drawn before the tab, which then covers the end of the line.
    sheet.canvas.line({TYPE_AREA.left() + 30, y}, {TYPE_AREA.right() - 30, y}, QPen(tint(sheet.page.accent, 0.25f), 2));
    sheet.canvas.panel(tab, tab.height() / 2, sheet.page.accent);
    sheet.canvas.centredText(
        QString::number(sheet.page.folio), tab,
        {.size = 30, .colour = PAPER, .weight = QFont::Bold, .align = Qt::AlignHCenter, .role = Role::Ornament});
}

void setPage(Sheet& sheet) {
    setRunningHead(sheet);
    // The column returns the height it really took, so 1742.4 pixels in the area of 1730 is
    // reported as 12 too many. Up to one pixel is allowed for fractions.
    const qreal excess = blocks::column(sheet, sheet.page.node, TYPE_AREA) - TYPE_AREA.height();
    if (excess > 1)
        throw Error(QString("it overflows by %1 pixels").arg(qRound(excess)));
    if (sheet.page.folio > 0)
        setFolio(sheet);
}

} // namespace

qreal blocks::column(Sheet& sheet, const Node& node, const QRectF& slot) {
    const std::vector<Node>& children = node.children;
    if (children.empty())
        return 0;

    // A heading stays close to what it heads; the other gaps may open a little, to bring the column to its foot.
    const auto isHeading = [](const Node& child) { return child.name == "h"; };
    constexpr qreal HEADING_GAP = 8;
    // The last child is left out, as no gap follows it. Five children with two headings among the
    // first four have two heading gaps and two ordinary ones.
    const qreal headings = qreal(std::count_if(children.begin(), children.end() - 1, isHeading));
    const qreal gaps = qreal(children.size()) - 1 - headings;

    std::vector<qreal> heights;
    qreal spare = slot.height() - gaps * GAP - headings * HEADING_GAP;
    for (const Node& child : children) {
        // A slot without height means that this column is itself being measured: the children are
        // offered nothing and take their natural heights in the last loop.
        heights.push_back(slot.height() > 0 ? measure(sheet, child, slot.width()) : 0);
        spare -= heights.back();
    }
    // An overfull column keeps its normal gaps, and the overflow shows in the returned height.
    spare = std::max(spare, 0.0);

    qreal gap = GAP;
    // The first child with `grow` takes all the spare height and the gaps stay as they are.
    // Without one, each ordinary gap widens, but at most to twice GAP.
    const auto growing = std::ranges::find_if(children, [](const Node& child) { return child.has("grow"); });
    if (growing != children.end())
        heights[size_t(growing - children.begin())] += spare;
    else if (gaps > 0)
        gap += std::min(spare / gaps, GAP);

    qreal y = slot.top();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i > 0)
            y += isHeading(children[i - 1]) ? HEADING_GAP : gap;
        // Moves on by the height the block returns, which may exceed the height it was offered.
        y += setBlock(sheet, children[i], {slot.left(), y, slot.width(), heights[i]});
    }
    return y - slot.top();
}

qreal blocks::columns(Sheet& sheet, const Node& node, const QRectF& slot) {
    constexpr qreal GUTTER = 36;
    qreal shares = 0;
    for (const Node& child : node.children)
        shares += child.number("share", 1);
    // Shares of 1 and 2 in a width of 1270 leave 1234 after the gutter, so the columns are about
    // 411 and 823 wide.
    const qreal unit = (slot.width() - GUTTER * (qreal(node.children.size()) - 1)) / shares;

    // Every child is offered the height of the tallest, or of the slot if that is greater, so that
    // blocks which stretch end level.
    qreal height = slot.height();
    for (const Node& child : node.children)
        height = std::max(height, measure(sheet, child, unit * child.number("share", 1)));

    qreal x = slot.left();
    for (const Node& child : node.children) {
        const qreal width = unit * child.number("share", 1);
        setBlock(sheet, child, {x, slot.top(), width, height});
        x += width + GUTTER;
    }
    return height;
}

Sheet typeset(const Book& book, const Page& page) {
    Sheet sheet{book, page};
    try {
        if (page.node.name == "front")
            blocks::frontCover(sheet);
        else if (page.node.name == "back")
            blocks::backCover(sheet);
        else
            setPage(sheet);
    } catch (const Error& error) {
        throw Error(QString("\"%1\", page %2: %3").arg(book.root["title"]).arg(page.folio).arg(error.what()));
    }
    return sheet;
}

} // namespace tavelo::sample
