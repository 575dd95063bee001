// The application with the steps that a user takes on the shelf, in English.
#pragma once

#include "popups/bookshelf/BookThumbnail.h"
#include "support/ApplicationTest.h"

class QWidget;

namespace tavelo::test {

class ShelfTest : public ApplicationTest {
protected:
    /// Starts, or starts again, at the sign-in form.
    void restart() { start("orange", "en"); }

    /// Replaces what the form's fields hold, and presses Enter.
    void submit(const QString& user, const QString& password);
    /// From the form to the tiles.
    void signIn(const QString& user = "pupil");
    void chooseFromUserMenu(const QString& label);
    /// Ends at the form.
    void logOut();

    /// The tile of the book with that id, or null.
    static BookThumbnail* tile(const QString& id);
    /// Taps whichever of the download, update and delete buttons lies on top.
    void tapTileButton(const QString& id) const;
    void tapCover(const QString& id) const;
    /// Taps the tile's button, and waits for the end of the transfer and of the cover that follows a download.
    void transfer(const QString& id);
    void waitForEndOfTransfer();
    /// Minimizes the reader behind `other`, as a user does who has turned to something else, so that a later start can
    /// be seen calling it back.
    static void turnAwayFromTheReader(QWidget& other);
};

} // namespace tavelo::test
