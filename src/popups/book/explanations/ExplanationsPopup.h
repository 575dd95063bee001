// The frame of the explanation popups and of the information banner: a grey sheet, and a header band with a title and a
// close button. That button closes the popup and raises `CANCEL`.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class ExplanationsPopup : public BaseAnimatedPopup {
    Q_OBJECT

protected:
    explicit ExplanationsPopup(const QString& title);

    LayoutGroup* header() const { return _header; }

private:
    void onClose();

    LayoutGroup* _header;
};

} // namespace tavelo
