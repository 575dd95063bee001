/*
 * Carries out a reader's steps as taps and typing on the stage. Steps that lead to other pages
 * wait until the renderer has finished loading and then let `A_WHILE` pass, so a test can look at
 * the pages straight afterwards. Controls are looked up at each step, not kept.
 */
#include "support/ReadingTest.h"

#include "platform/kit/TextInput.h"
#include "view/LoadingView.h"
#include "view/book/PageHolder.h"
#include "view/book/PageRenderer.h"
#include "view/book/PageScroller.h"

namespace tavelo::test {

void ReadingTest::openBook(const QString& id) {
    if (!tile(id)->downloaded())
        transfer(id);
    tapCover(id);
    // The loading view has to go first; only then is the wait for the pages meaningful.
    waitFor([] { return !find<LoadingView>(); });
    waitForPages();
    advance(A_WHILE);
}

void ReadingTest::goToShelf() {
    // A tile of the former shelf may still exist and would pass for a new one. The pointer turns
    // null when that tile is deleted; if there was none, it is null from the start.
    const QPointer oldTile = root().findChild<BookThumbnail*>();
    pressButton(TaveloTheme::BOOKSHELF_BUTTON);
    waitFor([&] { return !oldTile && find<BookThumbnail>(); });
    advance(A_WHILE);
}

void ReadingTest::typePage(const QString& number) const {
    tap(findButton(TaveloTheme::PAGE_COUNTER_BUTTON));
    type(number);
    turnBy(findButton(TaveloTheme::GO_BUTTON));
}

void ReadingTest::turnBy(const DisplayObject* control) const {
    tap(control);
    waitForPages();
    advance(A_WHILE);
}

void ReadingTest::next() const {
    turnBy(findButton(TaveloTheme::NEXT_PAGE_BUTTON));
}

void ReadingTest::previous() const {
    turnBy(findButton(TaveloTheme::PREVIOUS_PAGE_BUTTON));
}

void ReadingTest::waitForPages() {
    const PageRenderer* renderer = find<PageRenderer>();
    // No renderer counts as nothing left to load.
    waitFor([renderer] { return !renderer || !renderer->isLoading(); });
    settle();
}

QString ReadingTest::counter() {
    return findButton(TaveloTheme::PAGE_COUNTER_BUTTON)->label();
}

void ReadingTest::doubleTap(QPointF position) const {
    // No time is advanced between the two taps, which lets them count as a pair.
    tap(position);
    tap(position);
    waitForPages();
    advance(A_WHILE);
}

void ReadingTest::choosePen(StyleName mode) const {
    pressButton(TaveloTheme::PEN_BUTTON);
    pressButton(mode);
}

void ReadingTest::search(const QString& text) const {
    // A search button that can be found means that the library is open already.
    if (!findButton(TaveloTheme::LIBRARY_SEARCH_BUTTON))
        pressButton(TaveloTheme::LIBRARY_BUTTON);
    pressButton(TaveloTheme::LIBRARY_SEARCH_BUTTON);
    pressButton(TaveloTheme::SEARCH_CANCEL_BUTTON);
    tap(find<TextInput>(
        [](const TextInput& input) { return input.styleName() == TaveloTheme::SEARCH_ONE_LINE_INPUT; }));
    type(text);
    pressKey(Qt::Key_Return);
    advance(A_WHILE);
}

PageHolder& ReadingTest::holder(Side side) {
    return find<PageScroller>()->holder(side);
}

QPointF ReadingTest::onPage(Side side, qreal x, qreal y) {
    return pointOn(holder(side).pageImage(), x, y);
}

} // namespace tavelo::test
