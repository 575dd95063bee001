// The application: it opens the window with the launch picture, and puts the root view on its stage.
#pragma once

#include "platform/system/Runtime.h"
#include "platform/system/Window.h"
#include "utils/BuildSettings.h"

namespace tavelo {

class MainView;

class Tavelo {
public:
    /// All that the application takes from outside, so that a test can give it its own.
    struct Environment {
        BuildSettings settings;
        Folders folders;
        Desktop& desktop;
        Window::Options window{};
        /// Under a debugger the window stays a window, and shows statistics.
        bool underDebugger = false;
    };

    explicit Tavelo(const Environment& environment);

    MainView& root() { return *_root; }

private:
    Runtime _runtime;
    Window _window;
    MainView* _root;
};

} // namespace tavelo
