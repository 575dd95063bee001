// What stands in for the machine: temporary folders, and a desktop that only records what it is asked to do.
#pragma once

#include "platform/system/Runtime.h"
#include "utils/BuildSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// These let GoogleTest show the values of a failed comparison.
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const QColor& color, std::ostream* stream);
void PrintTo(const QPointF& point, std::ostream* stream);
void PrintTo(const QSizeF& size, std::ostream* stream);
void PrintTo(const QRectF& rect, std::ostream* stream);

namespace tavelo::test {

class RecordingDesktop : public Desktop {
public:
    QList<QUrl> opened;
    QList<FileRequest> fileRequests;
    QStringList fatalErrors;
    std::optional<int> exitStatus;
    IdleMode idleMode = IdleMode::Normal;
    QHash<QString, QByteArray> keychain;
    KeychainOutcome keychainOutcome = KeychainOutcome::Stored;

    /// Answers the open file dialog. Nothing is a cancel.
    void pick(const std::optional<QString>& path) { std::exchange(_choice, {})(path); }

    void chooseFile(const FileRequest& request, FileChoice choice) override;
    void readFromKeychain(const QString& name, std::function<void(const QByteArray&)> done) override;
    void writeToKeychain(const QString& name, const QByteArray& secret,
                         std::function<void(KeychainOutcome)> done) override;
    void setIdleMode(IdleMode mode) override { idleMode = mode; }
    void showFatalError(const QString& message) override { fatalErrors.append(message); }
    void quit(int status) override { exitStatus = status; }

protected:
    bool launch(const QUrl& url) override;

private:
    FileChoice _choice;
};

class Sandbox : public testing::Test {
protected:
    Sandbox();

    static BuildSettings settings();
    QString path(const QString& relative) const { return _root.filePath(relative); }
    QString inStorage(const QString& relative) const { return folders.storage + '/' + relative; }

    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);
    /// Leaves `path` as a write of it leaves it when the program is killed part-way: a child process writes it and dies
    /// of a signal after the first kilobytes.
    static void killDuringWrite(const QString& path);

    /// Runs the event loop until the condition holds. If that takes too long, it fails the test at the line that called
    /// it, which the defaults give.
    static void waitFor(const std::function<bool()>& condition, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());

private:
    QTemporaryDir _root;

protected:
    Folders folders;
    RecordingDesktop desktop;
};

/// For what needs the folders and the desktop, but no window.
class RuntimeTest : public Sandbox {
protected:
    Runtime runtime{folders, desktop};
};

} // namespace tavelo::test
