// A field for text, of one line unless its style says otherwise. It raises `Event::CHANGE` when the text changes, and
// the focus events of `TextEditor`. A disabled one shows its text and cannot be typed into, in a look of its own where
// it is given one.
#pragma once

#include "platform/kit/Control.h"
#include "platform/kit/TextEditor.h"

#include <optional>

class QLineEdit;

namespace tavelo {

class TextArea;

class TextInput : public Control {
    Q_OBJECT

public:
    /// The Enter key, in a field of one line.
    static constexpr EventType ENTER = "enter";

    enum class Echo { Normal, Masked };

    explicit TextInput(StyleName styleName = {}, Anchors anchors = {});
    ~TextInput() override;

    QString text() const;
    /// Also forgets what could be undone.
    void setText(const QString& text);

    /// What a field of one line shows, paler and never masked, while it is empty and without the focus.
    void setPlaceholder(const QString& placeholder);

    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);
    /// The background and the text of the field while it is disabled.
    void setDisabledLook(Skin background, const TextFormat& format);
    void setEcho(Echo echo);
    /// Only the characters of this class, such as "0-9", can be typed or pasted.
    void restrictTo(const QString& characters);
    /// From now on the text wraps and takes line breaks.
    void makeMultiline();

    void takeFocus() override;
    bool isFocused() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF contentSize(Constraint) const override;
    void layout() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QLineEdit* line() const;
    void onTextChanged();
    void showPlaceholder();
    bool looksDisabled() const { return _disabledLook && !isEnabled(); }
    void showFormat();

    TextEditor* _editor;
    TextArea* _area = nullptr;
    TextFormat _format;
    struct Look {
        Skin background;
        TextFormat format;
    };
    std::optional<Look> _disabledLook;
    QString _placeholder;
};

} // namespace tavelo
