/*
 * Turns gestures and keys into Qt events for the current window and reads back the pixels it has
 * painted. Single gestures end in settle, so a caller finds their layouts and deletions done.
 * Longer ones are built from press, moveTo and release, which pick mouse or touch by the chosen
 * device. Animations move on only through advance, which steps the frame clock by hand. A Window
 * has to exist first.
 */
#include "support/Screen.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace tavelo::test {
namespace {

QWindow* handle() {
    return Window::current().windowHandle();
}

// The sequence sends its touch point when it is destroyed, at the end of the caller's statement,
// so the event is out before settle runs.
QTest::QTouchEventSequence finger() {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    return QTest::touchEvent(handle(), touchScreen);
}

} // namespace

void Screen::resizeWindow(QSize size) {
    Window& window = Window::current();
    window.setDisplayState(Window::DisplayState::Normal);
    settle();
    window.resize(size);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow() && stage().size() == size; }));
    settle();
}

void Screen::settle() {
    // A layout leads to a repaint, and that is posted in a turn of its own.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
        // processEvents alone can leave objects given to deleteLater alive, so their deletion is
        // sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Screen::advance(double seconds) {
    settle();
    FrameClock::current().advance(seconds);
    settle();
}

void Screen::play(const std::function<bool()>& until, const char* file, int line) {
    QElapsedTimer timer;
    timer.start();
    while (!until()) {
        if (timer.elapsed() > 20'000)
            GTEST_FAIL_AT(file, line) << "waited in vain";
        advance(1.0 / 60);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void Screen::press(QPointF position) const {
    if (_device == TouchDevice::Mouse)
        QTest::mousePress(handle(), Qt::LeftButton, {}, position.toPoint());
    else
        finger().press(0, position.toPoint());
    settle();
}

void Screen::moveTo(QPointF position) const {
    if (_device == TouchDevice::Mouse)
        QTest::mouseMove(handle(), position.toPoint());
    else
        finger().move(0, position.toPoint());
    settle();
}

void Screen::release(QPointF position) const {
    if (_device == TouchDevice::Mouse)
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, position.toPoint());
    else
        finger().release(0, position.toPoint());
    settle();
}

void Screen::tap(QPointF position) const {
    press(position);
    release(position);
}

void Screen::drag(QPointF from, QPointF to, double rest) const {
    constexpr int STEPS = 10;
    constexpr double STEP_SECONDS = 0.02;
    press(from);
    // From x 0 to 100 it moves to 10, 20 and so on up to 100, with 0.02 s before each move, which
    // is 500 a second.
    for (int step = 1; step <= STEPS; ++step) {
        advance(STEP_SECONDS);
        moveTo(from + (to - from) * step / STEPS);
    }
    advance(rest);
    release(to);
}

void Screen::hover(QPointF position) {
    // Qt drops a move to where the mouse already is, and an earlier test may have left it there.
    QTest::mouseMove(handle(), position.toPoint() + QPoint(1, 0));
    QTest::mouseMove(handle(), position.toPoint());
    settle();
}

void Screen::wheel(QPointF position, int steps) {
    // Qt counts a turn away from the user as positive, hence the minus: 2 steps down give an angle
    // of -240.
    QWheelEvent event(position, handle()->mapToGlobal(position), {}, {0, -steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle(), &event);
    settle();
}

void Screen::type(const QString& text) {
    // Qt names letter keys by their capitals, so "a" goes out as Key_A with the text "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key(character.toUpper().unicode()), character, {});
    settle();
}

void Screen::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(handle(), key, modifiers);
    settle();
}

QPointF Screen::centerOf(const DisplayObject* object) {
    return boxOf(object).center();
}

QRectF Screen::boxOf(const DisplayObject* object) {
    // A null object fails the test without stopping it; the empty box then sends a tap to the
    // stage's corner.
    if (!object) {
        ADD_FAILURE() << "There is no such object on the screen";
        return {};
    }
    // What is found before the events are let through may be gone after them.
    const QPointer<const DisplayObject> found = object;
    settle();
    if (!found) {
        ADD_FAILURE() << "What was found before the screen settled is gone";
        return {};
    }
    return found->mapRectToScene(found->rect());
}

QPointF Screen::pointOn(const DisplayObject* object, qreal x, qreal y) {
    const QRectF box = boxOf(object);
    return box.topLeft() + QPointF(x * box.width(), y * box.height());
}

QImage Screen::screenshot() {
    settle();
    // The cast needs the raster renderer of WINDOW_OPTIONS, whose backing store paints on a
    // QImage. The copy keeps later repaints out of the result.
    return static_cast<const QImage*>(Window::current().backingStore()->paintDevice())->copy();
}

QColor Screen::colourAt(QPointF position) {
    return screenshot().pixelColor((position * handle()->devicePixelRatio()).toPoint());
}

} // namespace tavelo::test
