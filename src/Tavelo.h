// The application: it opens the window with the launch picture, and puts the root view on its stage.
#pragma once

#include "platform/system/InstanceLock.h"
#include "platform/system/Runtime.h"
#include "platform/system/Window.h"
#include "utils/BuildSettings.h"

#include <memory>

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

    /// Where another copy already runs on the same config or storage folder, it only calls that one to the front, and
    /// quits.
    explicit Tavelo(const Environment& environment);
    ~Tavelo();

    /// Whether this copy runs, rather than the one that it called to the front.
    bool isRunning() const { return _running != nullptr; }
    MainView& root();

private:
    struct Running;

    InstanceLock _lock;
    std::unique_ptr<Running> _running;
};

} // namespace tavelo
