// The real application, off screen, in a sandbox.
#pragma once

#include "MainView.h"
#include "Tavelo.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "support/Screen.h"

namespace tavelo::test {

class ApplicationTest : public Sandbox, protected Screen {
protected:
    /// Only begins the start.
    void launch();
    /// Starts, or starts again, and waits for the launch picture to go. The window is then 1024 x 768.
    void start();
    /// The same, with these options stored first.
    void start(const QString& theme, const QString& language);

    MainView& root() { return _application->root(); }

    /// The button or label on the stage that shows this text, or null.
    static Button* findButton(const QString& label);
    static Label* findLabel(const QString& text);

private:
    std::optional<Tavelo> _application;
};

} // namespace tavelo::test
