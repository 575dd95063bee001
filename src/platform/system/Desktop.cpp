/*
 * Checks what may be handed to the user's desktop, and shows the dialogs that need a parent
 * window. Addresses and files pass different checks, then meet in `open`, which turns the outcome
 * of the replaceable `launch` into a `Status`. The file dialog answers later through a callback,
 * while the fatal error box holds its caller until it is closed.
 */
#include "platform/system/Desktop.h"

#include "platform/system/Files.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace tavelo {
namespace {

/// A dialog needs the full-screen window as its parent to appear above it.
QWidget* mainWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A widget embedded in a graphics scene is also top-level and has no parent, so its proxy
    // tells it apart. With no visible window the result is null, and the dialogs open without a
    // parent.
    const auto window = std::ranges::find_if(windows, [](const QWidget* widget) {
        return widget->isVisible() && !widget->parentWidget() && !widget->graphicsProxyWidget();
    });
    return window != windows.end() ? *window : nullptr;
}

/// The dialog's patterns tell upper from lower case, and cameras name their pictures ".JPG".
QString nameFilter(const FileFilter& filter) {
    // "Audio files" with "*.mp3" gives "Audio files (*.mp3 *.MP3)".
    return QString("%1 (%2 %3)").arg(filter.description, filter.pattern, filter.pattern.toUpper());
}

} // namespace

Status Desktop::openUrl(const QUrl& url) {
    static const QStringList SCHEMES = {"http", "https", "mailto"};
    if (!url.isValid() || !SCHEMES.contains(url.scheme()))
        return Error{"only web and mail addresses are opened"};
    return open(url);
}

Status Desktop::openFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return Error{path + ": no such file"};
    if (files::isProgram(path))
        return Error{path + ": programs are not opened"};
    // A relative path would lose its folder in the URL.
    return open(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void Desktop::chooseFile(const FileRequest& request, FileChoice choice) {
    QStringList filters;
    std::ranges::transform(request.filters, std::back_inserter(filters), nameFilter);

    auto* dialog = new QFileDialog(mainWindow(), request.title, request.folder, filters.join(";;"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The choice is read before the dialog deletes itself; a cancel gives `nullopt`.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, choice = std::move(choice)](int result) {
        const QStringList chosen = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
        choice(chosen.isEmpty() ? std::nullopt : std::optional(chosen.first()));
    });
    dialog->open();
}

void Desktop::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void Desktop::showFatalError(const QString& message) {
    qCritical().noquote() << message;
    // Where no screen exists nobody could close the box.
    if (QGuiApplication::platformName() == "offscreen")
        return;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Close,
                    mainWindow());
    // Otherwise a message that looks like HTML would be rendered as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The caller runs on after this returns.
void Desktop::quit(int status) {
    // Queued, because an exit is lost on an event loop that has not started yet.
    QMetaObject::invokeMethod(
        qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

bool Desktop::launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

Status Desktop::open(const QUrl& url) {
    if (!launch(url))
        return Error{"the desktop has no application for it"};
    return {};
}

} // namespace tavelo
