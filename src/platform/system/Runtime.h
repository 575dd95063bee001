// The running application as the rest of the program sees it: its folders, its desktop, its secrets, and its end.
#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/system/Desktop.h"
#include "platform/system/Folders.h"
#include "platform/system/SecretStore.h"

namespace tavelo {

class Runtime : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// The exit notification, the last chance to save. It is raised once, however the application is told to end, and
    /// before that whenever the desktop's session is about to end, which may end the application without another word.
    static constexpr EventType EXITING = "runtimeExiting";
    /// The user asks to quit. A listener that holds work which would be lost prevents the default, and the application
    /// goes on; it then has to tell the user why.
    static constexpr EventType EXIT_REQUESTED = "runtimeExitRequested";

    Runtime(Folders folders, Desktop& desktop);
    ~Runtime() override;

    static Runtime& current();
    static bool isUnderDebugger();
    /// From now on SIGTERM, SIGINT and SIGHUP lead to `exit`. Call it before the runtime is made.
    static void catchSignals();
    /// Gives the heap's free memory back to the system. For after a large change, since it takes a few milliseconds.
    static void releaseUnusedMemory();

    const Folders& folders() const { return _folders; }
    Desktop& desktop() const { return _desktop; }
    SecretStore& secrets() { return _secrets; }

    /// Opens an address in the system's browser. One that cannot be opened is only traced.
    void browse(const QString& address) const;

    /// Every way that the user has of quitting goes through here: `EXIT_REQUESTED`, then `exit` unless that is
    /// prevented.
    void requestExit();
    /// Raises `EXITING` and quits with status 0. For an end that cannot wait.
    void exit();
    /// Shows `message`, raises `EXITING` and quits with status 1.
    void fail(const QString& message);

private:
    void notifyExiting();

    const Folders _folders;
    Desktop& _desktop;
    SecretStore _secrets{_folders.config, _desktop};
    int _status = EXIT_SUCCESS;
    bool _exiting = false;
};

} // namespace tavelo
