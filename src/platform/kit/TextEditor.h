// One of Qt's own editor widgets as a display object. Keys and input methods reach it through the scene, and the
// pointer through touches, so that nothing which covers it can be clicked through.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "platform/kit/TextFormat.h"

#include <QEvent>

class QGraphicsProxyWidget;

namespace tavelo {

class TextEditor : public DisplayObject {
    Q_OBJECT

public:
    /// These bubble, so they are heard on the input or the area that holds the editor.
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";

    explicit TextEditor(std::unique_ptr<QWidget> widget);

    QWidget* widget() const;
    void setTextFormat(const TextFormat& format);

    bool acceptsText() const override { return isEnabled(); }
    void takeFocus() override;
    bool isFocused() const { return _focused; }

protected:
    void layout() override;
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    class Proxy;

    void onTouch(const TouchEvent& event);
    void press(const Touch& touch);
    void sendMouse(QEvent::Type type, const Touch& touch);
    void setFocused(bool focused);

    QGraphicsProxyWidget* _proxy;
    bool _focused = false;
};

} // namespace tavelo
