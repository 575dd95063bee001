// The frame of the explanation popups and of the information banner: a grey sheet, and a header band with a title and a
// close button. That button closes the popup and raises `CANCEL`.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Button;
class Label;

class ExplanationsPopup : public BaseAnimatedPopup {
    Q_OBJECT

protected:
    explicit ExplanationsPopup(const QString& title);

    LayoutGroup* header() const { return _header; }
    Label* titleLabel() const { return _title; }
    Button* closeButton() const { return _close; }

private:
    void onClose();

    LayoutGroup* _header;
    Label* _title;
    Button* _close;
};

} // namespace tavelo
