/*
 * Works out the size and place of items that are anchored to their parent or to each other.
 * Measuring fills in the sides of the room that the constraint leaves open, while arranging starts
 * from a full area and gives each item its rectangle. Spans are settled on demand, by recursion
 * along the anchors, and kept for the rest of the pass, so an item may stand in the list before
 * the sibling it depends on.
 */
#include "platform/kit/AnchorPass.h"

#include "platform/kit/ImageLoader.h"

namespace tavelo {
namespace {

const Anchors& anchorsOf(const DisplayObject* item) {
    static const Anchors NONE;
    const auto* control = qobject_cast<const Control*>(item);
    return control ? control->anchors() : NONE;
}

} // namespace

AnchorPass::AnchorPass(const QList<DisplayObject*>& items, QPointF origin, Constraint room)
    : _items(items), _origin(origin), _room{room.width, room.height} {}

QSizeF AnchorPass::measure(const QList<DisplayObject*>& items, Constraint constraint) {
    AnchorPass pass(items, {}, constraint);
    // The width comes first, because the height of wrapped text depends on it.
    for (const Axis axis : {X, Y}) {
        if (!pass._room[axis])
            pass._room[axis] = pass.neededRoom(axis);
    }
    return {*pass._room[X], *pass._room[Y]};
}

QSizeF AnchorPass::arrange(const QList<DisplayObject*>& items, const QRectF& area) {
    AnchorPass pass(items, area.topLeft(), {area.width(), area.height()});
    QSizeF taken(0, 0);
    for (DisplayObject* item : items) {
        const Span x = pass.spanOf(item, X);
        const Span y = pass.spanOf(item, Y);
        item->arrange({area.left() + x.start, area.top() + y.start, x.length, y.length});
        taken = taken.expandedTo({x.start + x.length, y.start + y.length});
    }
    return taken;
}

std::optional<Anchor> AnchorPass::anchorOf(const DisplayObject* item, Axis axis, Side side) const {
    const auto edge = side == Side::Start ? (axis == X ? &Anchors::left : &Anchors::top)
                                          : (axis == X ? &Anchors::right : &Anchors::bottom);
    std::optional<Anchor> anchor = anchorsOf(item).*edge;
    QVarLengthArray<const DisplayObject*> passed;
    // Takes the same edge of each sibling that is left out, and the parent's edge where that
    // sibling has none. Only the last offset counts: an item 5 from B, with B 10 from C, stands 10
    // from C once B is out, not 15.
    while (anchor && anchor->sibling && !_items.contains(anchor->sibling)) {
        // Left-out siblings that lead back to each other would never end the loop. The edge then
        // falls back to the parent's, without an offset.
        if (passed.contains(anchor->sibling))
            return Anchor();
        passed.append(anchor->sibling);
        anchor = (anchorsOf(anchor->sibling).*edge).value_or(Anchor());
    }
    return anchor;
}

AnchorPass::Span AnchorPass::spanOf(const DisplayObject* item, Axis axis) {
    if (!_spans[axis].contains(item)) {
        // Anchors that run in a circle meet this empty span, and end there.
        _spans[axis].insert(item, {});
        const Span span = settle(item, axis);
        _spans[axis].insert(item, span);
    }
    return _spans[axis].value(item);
}

AnchorPass::Span AnchorPass::settle(const DisplayObject* item, Axis axis) {
    std::optional<qreal> start;
    if (const auto anchor = anchorOf(item, axis, Side::Start)) {
        // The empty span stands for the parent's near edge. After a sibling that starts at 20 and
        // is 30 long, an offset of 8 gives 58.
        const Span before = anchor->sibling ? spanOf(anchor->sibling, axis) : Span();
        start = before.start + before.length + anchor->offset;
    }
    std::optional<qreal> end;
    // Offsets count backwards here: 10 in a room of 200 gives 190, and 10 before a sibling that
    // starts at 150 gives 140.
    if (const auto anchor = anchorOf(item, axis, Side::End))
        end = (anchor->sibling ? spanOf(anchor->sibling, axis).start : *_room[axis]) - anchor->offset;

    if (start && end) {
        // `anchorsOf` finds anchors on controls only, so an item with both edges is one and the
        // cast holds. Where the minimum is larger than the stretch, the item runs past its end
        // anchor.
        const QSizeF minimum = static_cast<const Control*>(item)->minimumSize();
        return {*start, std::max(*end - *start, axis == X ? minimum.width() : minimum.height())};
    }
    const qreal length = wantedLength(item, axis);
    if (start || end)
        return {start ? *start : *end - length, length};
    if (const auto centre = axis == X ? anchorsOf(item).centerX : anchorsOf(item).centerY)
        return {(*_room[axis] - length) / 2 + *centre, length};
    // Spans count from the corner of the area, which `arrange` adds again.
    const QPointF position = item->pos() - _origin;
    return {axis == X ? position.x() : position.y(), length};
}

qreal AnchorPass::wantedLength(const DisplayObject* item, Axis axis) {
    const auto stretchedLength = [&](Axis other) -> std::optional<qreal> {
        // Without room along the other axis its spans cannot be settled yet, so that side stays
        // open.
        if (!_room[other] || !anchorOf(item, other, Side::Start) || !anchorOf(item, other, Side::End))
            return std::nullopt;
        return spanOf(item, other).length;
    };
    if (axis == Y)
        return item->measure({.width = stretchedLength(X)}).height();
    // Only a picture's width depends on its height. Asking for every item would tie the two axes together.
    return item->measure({.height = qobject_cast<const ImageLoader*>(item) ? stretchedLength(Y) : std::nullopt})
        .width();
}

qreal AnchorPass::neededRoom(Axis axis) {
    qreal room = 0;
    for (const DisplayObject* item : _items) {
        qreal around = axis == X ? item->x() : item->y();
        if (anchorOf(item, axis, Side::Start) || anchorOf(item, axis, Side::End))
            around = reach(item, axis, Side::Start) + reach(item, axis, Side::End);
        else if (const auto centre = axis == X ? anchorsOf(item).centerX : anchorsOf(item).centerY)
            around = 2 * std::abs(*centre);
        // A centre offset counts twice: an item of 50 that is shifted by 10 needs 70, where it
        // runs from 20 to 70.
        room = std::max(room, around + wantedLength(item, axis));
    }
    return room;
}

// Adds up offsets and wanted lengths along the chain: 5 from a sibling of 30 that is 10 from the
// parent makes 45. A chain without a circle has no more links than there are items, so only a
// circle meets the depth limit.
qreal AnchorPass::reach(const DisplayObject* item, Axis axis, Side side, qsizetype depth) {
    const std::optional<Anchor> anchor = anchorOf(item, axis, side);
    if (!anchor || depth > _items.size())
        return 0;
    if (!anchor->sibling)
        return anchor->offset;
    return anchor->offset + wantedLength(anchor->sibling, axis) + reach(anchor->sibling, axis, side, depth + 1);
}

} // namespace tavelo
