#include "TaveloController.h"

#include "TaveloView.h"
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/FileBrowser.h"
#include "model/TaveloModel.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"

namespace tavelo {

TaveloController::TaveloController(TaveloView& view) : _view(view) {
    view.addEventListener(TaveloEvent::EXITING, this, &TaveloController::onExiting);
    view.addEventListener(TaveloEvent::NET_RELOAD_EXPLANATIONS, this, &TaveloController::onReloadExplanations);
    view.addEventListener(TaveloEvent::NET_REMOVE_EXPLANATIONS, this, &TaveloController::onRemoveExplanations);
    Runtime::current().addEventListener(Runtime::EXIT_REQUESTED, this, &TaveloController::onExitRequested);
    Runtime::current().addEventListener(Runtime::EXITING, this, &TaveloController::onApplicationExiting);
}

void TaveloController::setModel(TaveloModel* model) {
    if (_model) {
        std::vector<DataFile> unsaved = _model->takeUnsavedFiles();
        _kept.insert(_kept.end(), std::make_move_iterator(unsaved.begin()), std::make_move_iterator(unsaved.end()));
    }
    _model = model;
    if (_model)
        _model->adoptUnsavedFiles(_kept);
}

bool TaveloController::hasUnsavedData() const {
    return !_kept.empty() || (_model && _model->hasUnsavedFiles());
}

void TaveloController::save() {
    const Status saved = _model ? _model->onExiting() : Status{};
    const Status kept = writeKeptFiles();
    report(saved ? kept : saved);
}

void TaveloController::onExiting(const Event& event) {
    save();
    // The reading screen saves before it sends the files, and must never go on with older ones; those of other books
    // do not hold it up.
    if (event.target() == &_view && _model && _model->hasUnsavedFiles())
        event.preventDefault();
}

void TaveloController::onExitRequested(const Event& request) {
    save();
    // The first request waits, so that the message can be read. A user who asks again means it.
    if (hasUnsavedData() && !std::exchange(_hasHeldBackExit, true))
        request.preventDefault();
}

void TaveloController::onReloadExplanations(const TaveloEvent& event) {
    if (!_model)
        return;
    // What a download did not bring stays as it is in memory, with whatever was changed since the last save.
    const auto wasReplaced = [&](QLatin1String file) {
        return !event.hasObject() || event.object<ReloadPayload>().files.contains(file);
    };
    if (wasReplaced(FileBrowser::ANNOTATIONS_FILE))
        _model->restoreAnnotationsFromFile();
    if (wasReplaced(FileBrowser::DRAWINGS_FILE))
        _model->restoreDrawingsFromFile();
    if (wasReplaced(FileBrowser::BOOKMARKS_FILE))
        _model->restoreBookmarksFromFile();
}

void TaveloController::onRemoveExplanations() {
    if (!_model)
        return;
    for (const Status& saved : {_model->removeAnnotations(), _model->removeBookmarks(), _model->removeDrawings()}) {
        if (!saved)
            return report(saved);
    }
}

void TaveloController::onApplicationExiting() {
    traceFailure("Cannot save the user's data of a book closed before", writeKeptFiles());
}

Status TaveloController::writeKeptFiles() {
    Status first;
    std::erase_if(_kept, [&](DataFile& file) {
        const Status written = file.writeAgain();
        if (!written && first)
            first = written;
        return bool(written);
    });
    return first;
}

void TaveloController::report(const Status& saved) {
    if (!hasUnsavedData())
        _hasHeldBackExit = false;
    if (!traceFailure("Cannot save the user's data", saved))
        emit saveFailed();
}

} // namespace tavelo
