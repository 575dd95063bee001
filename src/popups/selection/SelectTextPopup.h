// The two buttons that appear where a selection ends. They raise `ADD_SELECTION_TEXT` and `ADD_SELECTION_NOTE`.
#pragma once

#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class SelectTextPopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    SelectTextPopup();

    /// The selected text, kept here for the owner.
    QString text;
};

} // namespace tavelo
