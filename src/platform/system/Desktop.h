// The one door to the world outside the window. What it refuses is decided here; what it then does is the part that
// tests replace.
#pragma once

#include "platform/system/Result.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tavelo {

struct FileFilter {
    QString description; ///< Such as "Audio files".
    QString pattern;     ///< Such as "*.mp3".
};

struct FileRequest {
    QString title;
    QString folder;
    QList<FileFilter> filters; ///< None offers every file.
};

class Desktop {
public:
    /// Gets the chosen path, or nothing after a cancel.
    using FileChoice = std::function<void(std::optional<QString>)>;

    enum class KeychainOutcome { Stored, Denied, NoKeychain };
    enum class IdleMode { Normal, KeepAwake };

    Desktop() = default;
    virtual ~Desktop() = default;
    Q_DISABLE_COPY_MOVE(Desktop)

    /// Opens a web or mail address. Any other scheme could start a program, and is refused.
    Status openUrl(const QUrl& url);
    /// Opens a document with its default application. Programs, scripts and launchers are refused.
    Status openFile(const QString& path);

    /// Shows the open-file dialog, and calls `choice` once, later.
    virtual void chooseFile(const FileRequest& request, FileChoice choice);
    virtual void setClipboardText(const QString& text);
    /// Each calls `done` once. What cannot be read is empty.
    virtual void readFromKeychain(const QString& name, std::function<void(const QByteArray&)> done);
    virtual void writeToKeychain(const QString& name, const QByteArray& secret,
                                 std::function<void(KeychainOutcome)> done);
    virtual void setIdleMode(IdleMode mode);
    /// Tells the user of a failure that leaves the application unable to show anything itself.
    virtual void showFatalError(const QString& message);
    /// Ends the event loop. `Runtime::exit` is the way to leave the application.
    virtual void quit(int status);

protected:
    virtual bool launch(const QUrl& url);

private:
    Status open(const QUrl& url);

    std::unique_ptr<QObject> _inhibition;
};

} // namespace tavelo
