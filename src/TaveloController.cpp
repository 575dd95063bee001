#include "TaveloController.h"

#include "TaveloView.h"
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/FileBrowser.h"
#include "model/TaveloModel.h"
#include "platform/system/Trace.h"

namespace tavelo {

TaveloController::TaveloController(TaveloView& view) : _view(view) {
    view.addEventListener(TaveloEvent::EXITING, this, &TaveloController::onExiting);
    view.addEventListener(TaveloEvent::NET_RELOAD_EXPLANATIONS, this, &TaveloController::onReloadExplanations);
    view.addEventListener(TaveloEvent::NET_REMOVE_EXPLANATIONS, this, &TaveloController::onRemoveExplanations);
}

void TaveloController::setModel(TaveloModel* model) {
    _model = model;
    _hasUnsavedData = false;
}

void TaveloController::save() {
    if (_model)
        report(_model->onExiting());
}

void TaveloController::onExiting(const Event& event) {
    const bool wasWarned = _hasUnsavedData;
    save();
    // The exit button waits once, so that the message can be read. A user who presses it again means it. The reading
    // screen itself saves before it sends the files, and must never go on with older ones.
    if (_hasUnsavedData && (!wasWarned || event.target() == &_view))
        event.preventDefault();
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

void TaveloController::report(const Status& saved) {
    _hasUnsavedData = !traceFailure("Cannot save the user's data", saved);
    if (_hasUnsavedData)
        emit saveFailed();
}

} // namespace tavelo
