/*
 * Walks through signing in, transferring books and logging out with taps and keys, then waits for
 * the popup or tile that shows a step has ended. The steps build on one another: signIn goes
 * through submit, logOut through the user menu, and transfer through the tile's button. The frame
 * clock stands still between steps, so a wait for an animated popup to go has to advance it.
 */
#include "support/ShelfTest.h"

#include "events/TaveloEvent.h"
#include "platform/kit/TextInput.h"
#include "popups/connection/BookDownloadUpdateProgressPopup.h"
#include "popups/connection/BookshelfPopup.h"
#include "popups/connection/LoginPopup.h"
#include "popups/connection/NetworkErrorPopup.h"
#include "theme/TaveloTheme.h"

#include <QWidget>

namespace tavelo::test {

void ShelfTest::submit(const QString& user, const QString& password) {
    tap(findAll<TextInput>(find<LoginPopup>()).first());
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type(user);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type(password);
    pressKey(Qt::Key_Return);
}

void ShelfTest::signIn(const QString& user) {
    submit(user, Publisher::passwordOf(user));
    waitFor([] { return find<BookThumbnail>(); });
    advance(A_WHILE);
}

void ShelfTest::chooseFromUserMenu(const QString& label) {
    pressButton(TaveloTheme::BOOKSHELF_BUTTON_USER);
    pressButton(label);
}

void ShelfTest::logOut() {
    chooseFromUserMenu("Log out");
    waitFor([] { return find<LoginPopup>(); });
}

BookThumbnail* ShelfTest::tile(const QString& id) {
    const QList<BookThumbnail*> tiles = findAll<BookThumbnail>();
    const auto found = std::ranges::find(tiles, id, [](const BookThumbnail* each) { return each->data().id; });
    return found != tiles.end() ? *found : nullptr;
}

void ShelfTest::tapTileButton(const QString& id) const {
    // The offset counts from the tile's top left corner. Without such a tile the test fails and
    // the tap lands at (140, 176) of the stage.
    tap(boxOf(tile(id)).topLeft() + QPointF(140, 176));
    advance(A_WHILE);
}

void ShelfTest::tapCover(const QString& id) const {
    tap(boxOf(tile(id)).topLeft() + QPointF(90, 60));
}

void ShelfTest::transfer(const QString& id) {
    // A download goes on with its cover once the book is whole.
    QObject listening;
    bool isCoverOnItsWay = false;
    TaveloConnection& connection = find<BookshelfPopup>()->connection;
    // The listeners stand before the tap, so a quick transfer cannot finish unheard.
    connection.addEventListener(TaveloEvent::NET_BOOK_COMPLETE, &listening, [&] { isCoverOnItsWay = true; });
    for (const EventType end : {TaveloEvent::NET_COVER_DOWNLOADED, TaveloEvent::NET_COVER_FAILED})
        connection.addEventListener(end, &listening, [&] { isCoverOnItsWay = false; });

    tapTileButton(id);
    waitForEndOfTransfer();
    // Where no book was completed the flag is still false and this ends at once. A network error
    // ends the wait for a cover that does not come.
    waitFor([&] { return !isCoverOnItsWay || find<NetworkErrorPopup>(); });
}

void ShelfTest::turnAwayFromTheReader(QWidget& other) {
    Window::current().showMinimized();
    other.show();
    other.activateWindow();
    waitFor([] { return !Window::current().isActiveWindow(); });
}

void ShelfTest::waitForEndOfTransfer() {
    waitFor([] {
        advance(BaseAnimatedPopup::ANIMATION_DURATION);
        return !find<BookDownloadUpdateProgressPopup>();
    });
}

} // namespace tavelo::test
