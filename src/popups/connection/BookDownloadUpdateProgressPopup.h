// The progress of a transfer. It keeps the device awake while it is shown. Its close button only raises `CANCEL`: what
// follows is the owner's decision.
#pragma once

#include "net/Book.h"
#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Label;

class BookDownloadUpdateProgressPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    BookDownloadUpdateProgressPopup();

    const std::optional<Book>& info() const { return _info; }
    /// Starts from 0 for that book. Without a book there is no title and no size line.
    void setInfo(const Book& book);

    void setText(const QString& text);
    void setMessageText(const QString& text);
    /// `percent` runs from 0 to 1, and `growth` is the bytes that the package has gained since `setInfo`.
    void setPercent(double percent, qint64 growth = 0);

private:
    std::optional<Book> _info;
    std::optional<qint64> _sizeAtStart;

    Label* _header;
    Label* _message;
    Label* _percentText;
    Label* _sizeText;
    Control* _bar;
};

} // namespace tavelo
