/*
 * Holds a line editor within a styled control and, once makeMultiline() has been called, a text
 * area that takes over the text and the focus. Changes from either end in onTextChanged(), which
 * raises one kind of event for both. The line editor stays alive behind the area, so line() can be
 * used in both modes. Formats go to both, from `_format` or from the disabled look.
 */
#include "platform/kit/TextInput.h"

#include "platform/kit/TextArea.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tavelo {
namespace {

/// Keeps the first letter off the rim of a field that has no padding.
constexpr int TEXT_INSET = 4;

} // namespace

TextInput::TextInput(StyleName styleName, Anchors anchors)
    : Control(styleName, std::move(anchors)), _editor(add<TextEditor>(std::make_unique<QLineEdit>())) {
    line()->setFrame(false);
    // QLineEdit otherwise cuts the text at 32767 characters.
    line()->setMaxLength(std::numeric_limits<int>::max());
    connect(line(), &QLineEdit::textChanged, this, &TextInput::onTextChanged);
    // Queued, because Enter often ends the form, and the widget is still handling the key.
    connect(
        line(), &QLineEdit::returnPressed, this, [this] { dispatchEvent(Event(ENTER)); }, Qt::QueuedConnection);
    // The focus events bubble up from the editor, and each one decides anew whether the
    // placeholder shows.
    addEventListener(TextEditor::FOCUS_IN, this, &TextInput::showPlaceholder);
    addEventListener(TextEditor::FOCUS_OUT, this, &TextInput::showPlaceholder);
}

TextInput::~TextInput() {
    // The widget outlives this part of the object, and commits a half-composed letter as it goes.
    line()->disconnect(this);
    // The editor goes only with the base class, and may still lose the focus then. A listener left
    // here would run on members that are already destroyed.
    removeEventListeners(this);
}

QString TextInput::text() const {
    return _area ? _area->text() : line()->text();
}

void TextInput::setText(const QString& text) {
    if (_area)
        _area->setText(text);
    else
        line()->setText(text);
}

void TextInput::setPlaceholder(const QString& placeholder) {
    _placeholder = placeholder;
    showPlaceholder();
}

void TextInput::setTextFormat(const TextFormat& format) {
    _format = format;
    showFormat();
}

void TextInput::setDisabledLook(Skin background, const TextFormat& format) {
    _disabledLook = Look{std::move(background), format};
    showFormat();
}

void TextInput::showFormat() {
    const TextFormat& format = looksDisabled() ? _disabledLook->format : _format;
    _editor->setTextFormat(format);
    line()->setAlignment(format.alignment() | Qt::AlignVCenter);
    if (_area)
        _area->setTextFormat(format);
    invalidateSize();
    update();
}

void TextInput::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    if (looksDisabled())
        _disabledLook->background.draw(*painter, rect());
    else
        Control::paint(painter, option, widget);
}

void TextInput::setEcho(Echo echo) {
    line()->setEchoMode(echo == Echo::Masked ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::restrictTo(const QString& characters) {
    // The text goes into the brackets as it is, so it follows the rules of a character class:
    // "0-9" becomes [0-9]*, and a leading ^ would invert it. The star lets the field be empty. The
    // line editor owns the validator.
    line()->setValidator(new QRegularExpressionValidator(QRegularExpression('[' + characters + "]*"), line()));
}

void TextInput::makeMultiline() {
    if (_area)
        return;
    // Hidden, not deleted: the format, echo and placeholder are still set on it.
    _editor->hide();
    _area = add<TextArea>();
    _area->setElasticEdges(false);
    _area->setTextFormat(_format);
    // The text is copied before the listener is added, so that the switch itself raises no CHANGE.
    _area->setText(line()->text());
    _area->addEventListener(Event::CHANGE, this, &TextInput::onTextChanged);
}

void TextInput::takeFocus() {
    if (_area)
        _area->takeFocus();
    else
        _editor->takeFocus();
}

bool TextInput::isFocused() const {
    return _area ? _area->isFocused() : _editor->isFocused();
}

QSizeF TextInput::contentSize(Constraint) const {
    // No width of its own, and the height of one line. It follows `_format` even while the
    // disabled look shows, so that disabling a field does not resize it.
    return {0, QFontMetricsF(_format.font()).height()};
}

void TextInput::layout() {
    const QRectF box = contentRect();
    if (_area)
        _area->arrange(box);
    // The editor covers the padding too, so that a touch anywhere on the field places the caret.
    _editor->arrange(rect());
    // The padding as seen from the full rectangle. In a field of 200 by 30 whose content runs from
    // (10, 5) to (190, 25), it is 10, 5, 10 and 5.
    const QMargins padding =
        QMarginsF(box.left(), box.top(), width() - box.right(), height() - box.bottom()).toMargins();
    // The operator takes the larger value for each side: a padding of 10 stays 10, and one of 0
    // becomes TEXT_INSET.
    line()->setTextMargins(padding | QMargins(TEXT_INSET, 0, TEXT_INSET, 0));
}

QVariant TextInput::itemChange(GraphicsItemChange change, const QVariant& value) {
    // The change has already happened, so isEnabled() gives the new state and showFormat() picks
    // the right look. Without a disabled look there is nothing to switch.
    if (change == ItemEnabledHasChanged && _disabledLook)
        showFormat();
    return Control::itemChange(change, value);
}

QLineEdit* TextInput::line() const {
    // The cast holds because the constructor builds the editor around a QLineEdit, and its widget
    // is never exchanged.
    return static_cast<QLineEdit*>(_editor->widget());
}

void TextInput::showPlaceholder() {
    // QLineEdit hides the placeholder by itself only once there is text, so for the focus it is
    // taken away here.
    line()->setPlaceholderText(isFocused() ? QString() : _placeholder);
}

void TextInput::onTextChanged() {
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace tavelo
