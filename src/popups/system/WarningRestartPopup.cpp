/*
 * Fills the base popup with two localized texts; layout and closing stay with `MessagePopup`.
 */
#include "popups/system/WarningRestartPopup.h"

#include "utils/Localization.h"

namespace tavelo {

WarningRestartPopup::WarningRestartPopup() {
    setTitle(Localization::getWord("config_warning_title"));
    setMessage(Localization::getWord("config_warning_message"));
}

} // namespace tavelo
