// The choice between English and Albanian. Accepting closes it and raises `CONFIG_LANGUAGE_OK`.
#pragma once

#include "platform/kit/ToggleButton.h"
#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class LanguagePopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    LanguagePopup();

    /// Anything but "en" selects Albanian.
    void setLanguage(const QString& language);

private:
    void onAccept();

    ToggleGroup _languages;
    ToggleButton* _englishButton;
    ToggleButton* _albanianButton;
};

} // namespace tavelo
