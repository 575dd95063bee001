// Has the open book's model save, reload or empty the user's data when the reading screen asks for it. What a save
// could not write stays here, also once its book is closed, and each later save tries it again. Every request to quit
// saves too, and the first that would lose something waits, so that the user reads why.
#pragma once

#include "model/DataFile.h"
#include "platform/display/Event.h"
#include "platform/system/Result.h"

#include <QObject>

namespace tavelo {

class TaveloEvent;
class TaveloModel;
class TaveloView;

class TaveloController : public QObject {
    Q_OBJECT

public:
    explicit TaveloController(TaveloView& view);

    /// Null while no book is open. What the last model could not save is kept, and handed back to a model of its book.
    void setModel(TaveloModel* model);

    /// Whether any book's data, the open one's or one closed before, has yet to reach the disk.
    bool hasUnsavedData() const;
    /// Saves the open book, and tries again what could not be saved before.
    void save();

signals:
    void saveFailed();

private:
    void onExiting(const Event& event);
    void onExitRequested(const Event& request);
    void onReloadExplanations(const TaveloEvent& event);
    void onRemoveExplanations();
    void onApplicationExiting();
    /// Gives the first failure of the kept files.
    Status writeKeptFiles();
    void report(const Status& saved);

    const TaveloView& _view;
    TaveloModel* _model = nullptr;
    /// The files of books closed before, whose last save failed.
    std::vector<DataFile> _kept;
    /// Whether a request to quit has been held back for what is not saved, since everything was last on the disk.
    bool _hasHeldBackExit = false;
};

} // namespace tavelo
