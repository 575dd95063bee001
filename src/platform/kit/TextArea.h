// An editor for plain text of many lines, in a scrolling view. It raises `Event::CHANGE` when the text changes.
#pragma once

#include "platform/kit/Scroller.h"
#include "platform/kit/TextEditor.h"

class QTextEdit;

namespace tavelo {

class TextArea : public Scroller {
    Q_OBJECT

public:
    explicit TextArea(StyleName styleName = {}, Anchors anchors = {});
    ~TextArea() override;

    QString text() const;
    /// Also forgets what could be undone.
    void setText(const QString& text);

    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);

    void takeFocus() override { _editor->takeFocus(); }
    bool isFocused() const { return _editor->isFocused(); }

protected:
    QSizeF layoutContent() override;
    /// The mouse selects text, and scrolls by its wheel.
    bool scrollsWith(const Touch& touch) const override { return touch.device() == TouchDevice::Finger; }

private:
    QTextEdit* edit() const;
    void revealCaret();

    TextEditor* _editor;
    TextFormat _format;
};

} // namespace tavelo
