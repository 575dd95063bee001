/*
 * Builds the application with the test's settings and finds its controls by what they show. A
 * start is a launch followed by a wait, and each launch replaces the application of the one
 * before.
 */
#include "support/ApplicationTest.h"

#include "popups/connection/LoginPopup.h"

namespace tavelo::test {

void ApplicationTest::launch() {
    if (_application && _application->isRunning())
        Runtime::current().exit();
    _application.reset();
    // Cleared once the old application is gone, because the wait in start ends on any exit status
    // and a leftover would end it at once.
    desktop.exitStatus.reset();
    BuildSettings settings = build;
    settings.host = host;
    settings.encryptionKey = encryptionKey;
    _application.emplace(Tavelo::Environment{settings, folders, desktop, WINDOW_OPTIONS});
}

void ApplicationTest::start() {
    launch();
    // An application that gives up also ends the wait, and the next check then reports its fatal
    // errors.
    waitFor([this] { return find<LoginPopup>() || desktop.exitStatus; });
    EXPECT_EQ(desktop.fatalErrors, QStringList());
    resizeWindow({1024, 768});
}

void ApplicationTest::start(const QString& theme, const QString& language) {
    const QString options = R"({"background": "grey", "tabletMode": 0, "theme": "%1", "language": "%2"})";
    writeFile(folders.config + "/TAVELO_OPTIONS.json", options.arg(theme, language).toUtf8());
    start();
}

Button* ApplicationTest::findButton(const QString& label) {
    return find<Button>([&](const Button& button) { return button.label() == label; });
}

Button* ApplicationTest::findButton(StyleName style) {
    return find<Button>([&](const Button& button) { return button.styleName() == style; });
}

Label* ApplicationTest::findLabel(const QString& text) {
    return find<Label>([&](const Label& label) { return label.text() == text; });
}

} // namespace tavelo::test
