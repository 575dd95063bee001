/*
 * Carries the choices made in the options panel and the language popup to the page view and into
 * the stored options. The constructor reads the options, applies them and then binds the events. A
 * choice that shows at once goes to the renderer or the panel and through `store`; a theme or a
 * language goes through `storeForNextStart`, which leaves the look as it is and brings up the
 * restart notice.
 */
#include "view/ReaderSettings.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "popups/system/LanguagePopup.h"
#include "popups/system/WarningRestartPopup.h"
#include "utils/Global.h"
#include "view/book/PageRenderer.h"
#include "view/panels/options/OptionsPanel.h"

namespace tavelo {
namespace {

void store(const OptionChanges& change) {
    // A failed write is traced and goes no further: what has changed on screen stays changed for
    // this run.
    traceFailure("Cannot store the options", OptionsSerializer::setOptions(change));
}

} // namespace

ReaderSettings::ReaderSettings(DisplayObject& screen, OptionsPanel& panel, PageRenderer& renderer)
    : _panel(panel), _renderer(renderer), _languagePopup(screen.make<LanguagePopup>()),
      _waringRestartPopup(screen.make<WarningRestartPopup>()) {
    const Options options = OptionsSerializer::getOptions();
    // `setBackground` and `setTabletMode` are passed by here, since they would write the values
    // just read back to the store.
    showBackground(options.background);
    renderer.setMediaIconsSize(options.tabletMode);
    // Any number but 0 counts as shown.
    _explanationsShown = options.explanations != 0;
    renderer.setShowsUserAnnotations(_explanationsShown);
    panel.setOptions(options);

    const auto on = [&](EventType type, auto reaction) { panel.addEventListener(type, this, reaction); };
    on(TaveloEvent::CONFIG_ABOUT, [] { Runtime::current().browse(Global::settings.termsOfUseUrl); });
    on(TaveloEvent::CONFIG_LANGUAGE, &ReaderSettings::chooseLanguage);
    // The digit in the event is the state being left: `CONFIG_TABLET0` stores 1 and
    // `CONFIG_TABLET1` stores 0. The two explanations events work the same way.
    on(TaveloEvent::CONFIG_TABLET0, [this] { setTabletMode(1); });
    on(TaveloEvent::CONFIG_TABLET1, [this] { setTabletMode(0); });
    on(TaveloEvent::CONFIG_EXPLANATIONS0, [this] { showExplanations(true); });
    on(TaveloEvent::CONFIG_EXPLANATIONS1, [this] { showExplanations(false); });
    // A mark that the user puts down is one of theirs, and is not to vanish among hidden ones.
    renderer.addEventListener(TaveloEvent::ADD_ANNOTATION_COMPLETE, this, [this] {
        // Without this test, each new mark would store the option again.
        if (!_explanationsShown)
            showExplanations(true);
    });

    on(TaveloEvent::CONFIG_BACKGROUND, [this] {
        _panel.hideAllPanels();
        _panel.switchBackgroundMenu();
    });
    on(TaveloEvent::CONFIG_BACKGROUND_WHITE, [this] { setBackground("white"); });
    on(TaveloEvent::CONFIG_BACKGROUND_GREY, [this] { setBackground("gray"); });

    on(TaveloEvent::CONFIG_INTERFACE, [this] {
        _panel.hideAllPanels();
        _panel.switchInterfaceMenu();
    });
    on(TaveloEvent::CONFIG_INTERFACE_ORANGE, [this] { storeForNextStart({.theme = "orange"}); });
    on(TaveloEvent::CONFIG_INTERFACE_GREEN, [this] { storeForNextStart({.theme = "green"}); });

    _languagePopup->addEventListener(TaveloEvent::CONFIG_LANGUAGE_OK, this, [this](const TaveloEvent& event) {
        storeForNextStart({.language = event.object<LanguagePayload>().language});
    });
}

void ReaderSettings::chooseLanguage() {
    // Read afresh, so that the popup starts from a language that was stored earlier in this run
    // and still waits for the restart.
    _languagePopup->setLanguage(OptionsSerializer::getOptions().language);
    PopUpManager::addPopUp(_languagePopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void ReaderSettings::setBackground(const QString& background) {
    store({.background = background});
    showBackground(background);
    _panel.hideAllPanels();
}

void ReaderSettings::setTabletMode(int tabletMode) {
    _renderer.setMediaIconsSize(tabletMode);
    store({.tabletMode = tabletMode});
}

void ReaderSettings::showExplanations(bool shown) {
    _explanationsShown = shown;
    _renderer.setShowsUserAnnotations(shown);
    // The panel has to be told, because the change may come from a new mark and not from its own
    // switch.
    _panel.showExplanations(shown);
    store({.explanations = shown ? 1 : 0});
}

void ReaderSettings::storeForNextStart(const OptionChanges& change) {
    store(change);
    PopUpManager::addPopUp(_waringRestartPopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    _panel.hideAllPanels();
}

void ReaderSettings::showBackground(const QString& background) {
    // Any value but "white" gives the grey background.
    if (background == "white")
        _renderer.setWhiteBackground();
    else
        _renderer.setGrayBackground();
}

} // namespace tavelo
