// The application with the steps that a user takes in a book.
#pragma once

#include "enum/Spread.h"
#include "support/ShelfTest.h"

namespace tavelo {
class PageHolder;
}

namespace tavelo::test {

class ReadingTest : public ShelfTest {
protected:
    /// From the shelf to the covers. The book is downloaded first where it has to be.
    void openBook(const QString& id = "7");
    /// Ends when the shelf has its tiles again.
    void goToShelf();

    /// Types the number into the page counter.
    void typePage(const QString& number) const;
    void goTo(int page) const { typePage(QString::number(page)); }
    /// Taps a button or a row that leads to other pages, and waits for them.
    void turnBy(const DisplayObject* control) const;
    void next() const;
    void previous() const;
    static void waitForPages();
    /// The page counter's text.
    static QString counter();

    void doubleTap(QPointF position) const;
    /// `mode` is the style of one of the pen panel's first three buttons.
    void choosePen(StyleName mode) const;
    /// Leaves the library open, at the hits.
    void search(const QString& text) const;

    static PageHolder& holder(Side side);
    /// The place on the stage of a point that is given in fractions of the page.
    static QPointF onPage(Side side, qreal x, qreal y);
};

} // namespace tavelo::test
