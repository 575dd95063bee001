#include "platform/system/Window.h"

#include "platform/system/Files.h"

#include <QApplication>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QRegularExpression>
#include <QStyleHints>

#include <unistd.h>

namespace tavelo {
namespace {

constexpr qreal PIXELS_PER_WHEEL_STEP = 80;

Window* currentWindow = nullptr;

bool hasHardwareRenderer() {
    // Loading a GL driver only to learn that it is a software one takes longer than the whole start.
    if (QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty())
        return false;

    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const auto name = QString::fromLatin1(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return !name.isEmpty() && !name.contains(QRegularExpression("llvmpipe|softpipe|swrast|SwiftShader|Software"));
}

qint64 residentMegabytes() {
    const Result<QByteArray> pages = files::read("/proc/self/statm");
    return pages ? pages->split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE) / (1024 * 1024) : 0;
}

} // namespace

Window::Window(Options options) : _clock(options.clock) {
    Q_ASSERT(!currentWindow);
    currentWindow = this;

    if (options.renderer == Renderer::Gpu || (options.renderer == Renderer::Automatic && hasHardwareRenderer())) {
        auto* canvas = new QOpenGLWidget(this);
        QSurfaceFormat format;
        format.setSamples(4);
        canvas->setFormat(format);
        setViewport(canvas);
        setViewportUpdateMode(FullViewportUpdate);
    }
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(false);
    setBackgroundBrush(Qt::black);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);

    // Few items and many that move: an index would cost more than it saves.
    _scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene.addItem(_stage.get());
    setScene(&_scene);

    // Forms open with the caret in their first field, and a caret that blinks would wake the program twice a second
    // for as long as one stands open: it keeps still instead.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    // Only an active scene gives an editor the focus, and without a window manager nobody would activate it.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&_scene, &activation);
}

Window::~Window() {
    _stage.reset();
    setScene(nullptr);
    currentWindow = nullptr;
}

Window& Window::current() {
    Q_ASSERT(currentWindow);
    return *currentWindow;
}

Window::DisplayState Window::displayState() const {
    return isFullScreen() ? DisplayState::FullScreenInteractive : DisplayState::Normal;
}

void Window::setDisplayState(DisplayState state) {
    if (state == DisplayState::FullScreenInteractive)
        showFullScreen();
    else
        showNormal();
}

void Window::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::setCover(const QImage& picture) {
    _cover = picture;
    viewport()->update();
}

void Window::setPointerCursor(std::optional<QCursor> cursor) {
    _pointerCursor = std::move(cursor);
    updateCursor();
}

void Window::showStatistics() {
    // Not emplace(): clang 14 decides too early that the nested struct cannot be made without arguments.
    _statistics = Statistics{};
    setViewportUpdateMode(FullViewportUpdate);
}

bool Window::event(QEvent* event) {
    // The scene's own Tab order knows nothing of modal overlays.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return QGraphicsView::event(event);
    _stage->moveTextFocus(key == Qt::Key_Tab ? Stage::FocusDirection::Next : Stage::FocusDirection::Previous);
    return true;
}

bool Window::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        routeMouse(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        routeTouch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
        _stage->touches().cancelAll();
        break;
    case QEvent::Wheel:
        routeWheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::Leave:
        _stage->touches().leave();
        break;
    case QEvent::ContextMenu:
        break;
    default:
        return QGraphicsView::viewportEvent(event);
    }
    event->accept();
    return true;
}

void Window::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        _clock.setPaused(!isActiveWindow());
    } else if (event->type() == QEvent::WindowStateChange) {
        if (static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen) != isFullScreen())
            emit displayStateChanged();
    }
}

void Window::closeEvent(QCloseEvent* event) {
    // The application may have work to keep first, and the window is gone with it when it ends.
    event->ignore();
    emit closeRequested();
}

void Window::resizeEvent(QResizeEvent* event) {
    _scene.setSceneRect(viewport()->rect());
    QGraphicsView::resizeEvent(event);
    _stage->setStageSize(viewport()->size());
    // The system asks for a paint straight away, without a turn of the event loop.
    _stage->validateNow();
}

void Window::paintEvent(QPaintEvent* event) {
    const double start = _clock.now();
    QGraphicsView::paintEvent(event);
    if (_statistics) {
        _statistics->paintSeconds = _clock.now() - start;
        _statistics->frameTimes.removeIf([&](double time) { return time < start - 1; });
        _statistics->frameTimes.append(start);
    }
}

void Window::drawForeground(QPainter* painter, const QRectF&) {
    if (isCovered()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(sceneRect(), _cover);
    }
    if (_statistics)
        drawStatistics(*painter);
}

void Window::routeMouse(const QMouseEvent& event) {
    // Some systems echo a finger as a mouse.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;

    TouchRouter& touches = _stage->touches();
    if (event.type() == QEvent::MouseMove)
        touches.move(Touch::MOUSE_ID, event.position());
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        touches.release(Touch::MOUSE_ID, event.position());
    else if (event.button() == Qt::LeftButton)
        touches.press(Touch::MOUSE_ID, event.position());
    updateCursor();
}

void Window::routeTouch(const QTouchEvent& event) {
    // A touchpad moves the mouse; its own contacts are not places on the screen.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;

    TouchRouter& touches = _stage->touches();
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed)
            touches.press(point.id(), point.position());
        else if (point.state() == QEventPoint::Updated)
            touches.move(point.id(), point.position());
        else if (point.state() == QEventPoint::Released)
            touches.release(point.id(), point.position());
    }
}

void Window::routeWheel(const QWheelEvent& event) {
    const QPointF steps = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    _stage->touches().wheel(event.position(), -steps * PIXELS_PER_WHEEL_STEP);
}

void Window::updateCursor() {
    const DisplayObject* hovered = _stage->touches().hovered();
    const QCursor cursor =
        _pointerCursor.value_or(hovered && hovered->acceptsText() ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (cursor != viewport()->cursor())
        viewport()->setCursor(cursor);
}

void Window::drawStatistics(QPainter& painter) const {
    const QRectF box(0, 0, 220, 20);
    painter.fillRect(box, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter,
                     QString("%1 fps   %2 ms   %3 MB")
                         .arg(_statistics->frameTimes.size())
                         .arg(_statistics->paintSeconds * 1000, 0, 'f', 1)
                         .arg(residentMegabytes()));
}

} // namespace tavelo
