// The hands and eyes of a test. Input enters the window as it does from the window system, time passes only when the
// test says so, and what is seen is what has been painted.
#pragma once

#include "platform/system/Window.h"
#include "support/Sandbox.h"

#include <functional>

namespace tavelo::test {

class Screen {
protected:
    static constexpr Window::Options WINDOW_OPTIONS{Window::Renderer::Raster, FrameClock::Drive::Manual};

    /// Long enough for any animation, and to keep two taps from counting as a double tap.
    static constexpr double A_WHILE = 2;

    static Stage& stage() { return Window::current().stage(); }
    static void resizeWindow(QSize size);

    /// Lets queued calls, layouts and deletions happen.
    static void settle();
    static void advance(double seconds);
    /// Lets real time pass, with the frames of the display, until `until` holds: for sound and video, which keep the
    /// time of the clock on the wall. Like `waitFor`, it fails at the line that called it if that takes too long.
    static void play(const std::function<bool()>& until, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE());

    // The same gestures by mouse and by finger.
    void useDevice(TouchDevice device) { _device = device; }
    void press(QPointF position) const;
    void moveTo(QPointF position) const;
    void release(QPointF position) const;
    void tap(QPointF position) const;
    void tap(const DisplayObject* object) const { tap(centerOf(object)); }
    /// Moves at constant speed and lets go after resting for `rest` seconds; without a rest it is a throw.
    void drag(QPointF from, QPointF to, double rest = 0.5) const;

    static void hover(QPointF position);
    /// Positive steps scroll down.
    static void wheel(QPointF position, int steps);
    static void type(const QString& text);
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    static QPointF centerOf(const DisplayObject* object);
    /// In stage coordinates.
    static QRectF boxOf(const DisplayObject* object);
    /// The place on the stage of a point that is given in fractions of the object.
    static QPointF pointOn(const DisplayObject* object, qreal x, qreal y);
    /// In device pixels, as the window's own repaints have left it.
    static QImage screenshot();
    static QColor colourAt(QPointF position);

private:
    TouchDevice _device = TouchDevice::Mouse;
};

/// An empty stage of 800 x 600, for the platform layer.
class StageTest : public RuntimeTest, protected Screen {
protected:
    StageTest() { resizeWindow({800, 600}); }

    Window window{WINDOW_OPTIONS};
};

} // namespace tavelo::test
