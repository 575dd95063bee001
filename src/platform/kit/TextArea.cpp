#include "platform/kit/TextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QTextEdit>

#include <cmath>

namespace tavelo {

TextArea::TextArea(StyleName styleName, Anchors anchors)
    : Scroller(styleName, std::move(anchors)), _editor(canvas()->add<TextEditor>(std::make_unique<QTextEdit>())) {
    edit()->setAcceptRichText(false);
    edit()->setFrameShape(QFrame::NoFrame);
    // The widget is as tall as its text and never scrolls by itself.
    edit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit()->setLineWrapMode(QTextEdit::FixedPixelWidth);

    connect(edit(), &QTextEdit::textChanged, this, [this] {
        invalidateLayout();
        dispatchEvent(Event(Event::CHANGE));
    });
    connect(edit(), &QTextEdit::cursorPositionChanged, this, &TextArea::revealCaret, Qt::QueuedConnection);
}

TextArea::~TextArea() {
    // The widget outlives this part of the object, and commits a half-composed letter as it goes.
    edit()->disconnect(this);
}

QString TextArea::text() const {
    return edit()->toPlainText();
}

void TextArea::setText(const QString& text) {
    setScrollPosition({});
    edit()->setPlainText(text);
    // What is typed next goes after what is there, as in a line of text.
    edit()->moveCursor(QTextCursor::End);
}

void TextArea::setTextFormat(const TextFormat& format) {
    _format = format;
    _editor->setTextFormat(format);
    invalidateLayout();
}

QSizeF TextArea::layoutContent() {
    if (const int width = int(viewSize().width()); width != edit()->lineWrapColumnOrWidth())
        edit()->setLineWrapColumnOrWidth(width);
    const QSizeF size(viewSize().width(),
                      std::max(viewSize().height(), std::ceil(edit()->document()->size().height())));
    _editor->arrange({{}, size});
    return size;
}

QTextEdit* TextArea::edit() const {
    return static_cast<QTextEdit*>(_editor->widget());
}

void TextArea::revealCaret() {
    if (!isFocused())
        return;
    layout();
    _editor->widget()->resize(_editor->size().toSize());
    const QRect caret = edit()->cursorRect();
    reveal(caret.top(), caret.bottom() + edit()->document()->documentMargin());
}

} // namespace tavelo
