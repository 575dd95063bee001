// What the settings column and the language popup do. The background, the size of the icons and the explanations
// switch, which shows or hides the user's own marks and so those of downloaded explanations, change at once; the theme
// and the language change at the next start, and a notice says so.
#pragma once

#include "filesystem/OptionsSerializer.h"

#include <QObject>

namespace tavelo {

class DisplayObject;
class LanguagePopup;
class OptionsPanel;
class PageRenderer;
class WarningRestartPopup;

class ReaderSettings : public QObject {
    Q_OBJECT

public:
    /// Applies the stored options. `screen` owns the popups.
    ReaderSettings(DisplayObject& screen, OptionsPanel& panel, PageRenderer& renderer);

private:
    void chooseLanguage();
    void setBackground(const QString& background);
    void setTabletMode(int tabletMode);
    void showExplanations(bool shown);
    void storeForNextStart(const OptionChanges& change);
    void showBackground(const QString& background);

    OptionsPanel& _panel;
    PageRenderer& _renderer;
    LanguagePopup* _languagePopup;
    WarningRestartPopup* _waringRestartPopup;
    bool _explanationsShown = true;
};

} // namespace tavelo
