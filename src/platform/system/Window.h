// The application's window. It shows the stage, feeds it with input, and stops the frame clock while it is inactive.
#pragma once

#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"

#include <QGraphicsView>
#include <QTouchEvent>

namespace tavelo {

class Window : public QGraphicsView {
    Q_OBJECT

public:
    /// `Automatic` is the GPU where there is a hardware renderer. On software GL the raster engine is far faster.
    enum class Renderer { Automatic, Raster, Gpu };
    enum class DisplayState { Normal, FullScreenInteractive };

    struct Options {
        Renderer renderer = Renderer::Automatic;
        FrameClock::Drive clock = FrameClock::Drive::RealTime;
    };

    explicit Window(Options options);
    ~Window() override;

    static Window& current();

    Stage& stage() { return *_stage; }

    DisplayState displayState() const;
    /// Shows the window in that state.
    void setDisplayState(DisplayState state);

    /// Out of the taskbar, over the other windows, with the keyboard: for when the user starts the application again.
    void bringToFront();

    /// Covers the stage with `picture`, stretched over the window. A null picture uncovers it.
    void setCover(const QImage& picture);
    bool isCovered() const { return !_cover.isNull(); }

    /// Nothing stands for the automatic cursor: an arrow, or a text cursor over an editor.
    void setPointerCursor(std::optional<QCursor> cursor);

    /// Shows the frame rate, the time to paint and the memory in a corner.
    void showStatistics();

signals:
    void displayStateChanged();
    /// The window stays: whether the application ends is its own choice.
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    struct Statistics {
        QList<double> frameTimes; ///< Those of the last second.
        double paintSeconds = 0;
    };

    void routeMouse(const QMouseEvent& event);
    void routeTouch(const QTouchEvent& event);
    void routeWheel(const QWheelEvent& event);
    void updateCursor();
    void drawStatistics(QPainter& painter) const;

    FrameClock _clock;
    QGraphicsScene _scene;
    std::unique_ptr<Stage> _stage = std::make_unique<Stage>();
    QImage _cover;
    std::optional<QCursor> _pointerCursor;
    std::optional<Statistics> _statistics;
};

} // namespace tavelo
