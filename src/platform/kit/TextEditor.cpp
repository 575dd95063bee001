/*
 * Embeds a Qt widget in the scene through a proxy and feeds it mouse events made from touches. A
 * touch goes through onTouch() to press(), which takes the focus before the button event is sent.
 * The proxy reports focus changes to setFocused(), which raises the bubbling events. Their
 * listeners run at once and may delete the editor, so code that goes on after taking the focus
 * checks a QPointer first.
 */
#include "platform/kit/TextEditor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>

namespace tavelo {
namespace {

constexpr QRgb SELECTION_COLOR = 0x2F6FD0;
constexpr float PLACEHOLDER_OPACITY = 0.55F;

/// The widget that takes the mouse: a text edit leaves that to its viewport.
QWidget* surfaceOf(QWidget* editor) {
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    return area ? area->viewport() : editor;
}

} // namespace

class TextEditor::Proxy : public QGraphicsProxyWidget {
public:
    explicit Proxy(TextEditor* editor) : QGraphicsProxyWidget(editor), _editor(editor) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        // The base class passes the focus to the widget first, so that listeners run after it has
        // been dealt with.
        QGraphicsProxyWidget::focusInEvent(event);
        _editor->setFocused(true);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QGraphicsProxyWidget::focusOutEvent(event);
        // Looking into another window does not end the entry.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            _editor->setFocused(false);
    }

private:
    TextEditor* _editor;
};

TextEditor::TextEditor(std::unique_ptr<QWidget> widget) : _proxy(new Proxy(this)) {
    widget->setAttribute(Qt::WA_TranslucentBackground);
    // An explicit minimum overrides the widget's own size hint, which could keep it from shrinking
    // to the rectangle it is given.
    widget->setMinimumSize(1, 1);
    // The window chooses the cursor.
    surfaceOf(widget.get())->unsetCursor();
    // The proxy owns the widget from here on. widget() reads it back from the proxy, so
    // setTextFormat() has to come after this.
    _proxy->setWidget(widget.release());
    setTextFormat({});
    addEventListener(TouchEvent::TOUCH, this, &TextEditor::onTouch);
}

QWidget* TextEditor::widget() const {
    return _proxy->widget();
}

void TextEditor::setTextFormat(const TextFormat& format) {
    // With a transparent base and window, whatever is painted behind the editor shows through.
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, format.color);
    QColor pale = format.color;
    pale.setAlphaF(PLACEHOLDER_OPACITY);
    palette.setColor(QPalette::PlaceholderText, pale);
    palette.setColor(QPalette::Highlight, SELECTION_COLOR);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget()->setPalette(palette);
    widget()->setFont(format.font());
}

void TextEditor::takeFocus() {
    // The proxy passes the focus on only to a widget that has had it before, and without it there is no caret.
    const QPointer editor = widget();
    _proxy->setFocus();
    // The pointer is tested first: if a listener has deleted the editor, `_proxy` must not be
    // read. The proxy may also have been refused the focus.
    if (editor && _proxy->hasFocus())
        editor->setFocus();
}

void TextEditor::layout() {
    _proxy->setGeometry(rect());
}

void TextEditor::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    const QPointer self(this);
    if (!isEnabled())
        return;

    // A finger's drag belongs to the scroller around the editor; its tap places the caret.
    if (touch.device() == TouchDevice::Finger) {
        // Press and release are both sent once the touch has proved to be a tap, so a finger that
        // drags never starts a selection.
        if (touch.isTap())
            press(touch);
        if (self && touch.isTap())
            sendMouse(QEvent::MouseButtonRelease, touch);
    } else if (touch.phase == TouchPhase::Began) {
        press(touch);
    } else if (touch.phase == TouchPhase::Moved) {
        sendMouse(QEvent::MouseMove, touch);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        // A cancelled touch releases the button too, or the widget would go on selecting as if it
        // were held.
        sendMouse(QEvent::MouseButtonRelease, touch);
    }
}

void TextEditor::press(const Touch& touch) {
    const QPointer self(this);
    takeFocus();
    if (self)
        sendMouse(touch.tapCount == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, touch);
}

void TextEditor::sendMouse(QEvent::Type type, const Touch& touch) {
    const QPointF position = mapFromScene(touch.position);
    // As in Qt's own events, a move names no button as its cause but the left one as held, which
    // is what extends a selection. A release names the left one and holds none.
    QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(surfaceOf(widget()), &event);
}

void TextEditor::setFocused(bool focused) {
    // Only a real change is announced. When the user comes back from another window, `_focused` is
    // still true, so no second FOCUS_IN is raised.
    if (std::exchange(_focused, focused) != focused)
        dispatchEvent(Event(focused ? FOCUS_IN : FOCUS_OUT, Bubbles::Yes));
}

} // namespace tavelo
