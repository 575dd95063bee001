// Has the open book's model save, reload or empty the user's data when the reading screen asks for it.
#pragma once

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

    /// Null while no book is open.
    void setModel(TaveloModel* model);

    /// Whether the model holds data that the last save could not write.
    bool hasUnsavedData() const { return _hasUnsavedData; }
    void save();

signals:
    void saveFailed();

private:
    void onExiting(const Event& event);
    void onReloadExplanations(const TaveloEvent& event);
    void onRemoveExplanations();
    void report(const Status& saved);

    const TaveloView& _view;
    TaveloModel* _model = nullptr;
    bool _hasUnsavedData = false;
};

} // namespace tavelo
