// The title and the text of one of the book's information marks. The text is HTML from the package, and is shown as
// plain text that scrolls.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Label;
class ScrollContainer;

class InformationPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    InformationPopup();

    /// Shown as it is.
    void setTitle(const QString& text);
    /// Only the text of `html` shows, from its top.
    void setInformation(const QString& html);

private:
    Label* _title;
    ScrollContainer* _scroller;
    Label* _text;
};

} // namespace tavelo
