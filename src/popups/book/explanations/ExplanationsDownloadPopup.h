// The explanations that teachers have shared for the open book. A tapped row shows who made it, for which school and
// what it is about; the download button then closes the popup and raises `DOWNLOAD` with an `ExplanationPayload`. The
// search field is only there to be seen: the service offers no search of explanations.
#pragma once

#include "model/list/ListItems.h"
#include "platform/kit/ListCollection.h"
#include "popups/book/explanations/ExplanationsPopup.h"

namespace tavelo {

class List;

class ExplanationsDownloadPopup : public ExplanationsPopup {
    Q_OBJECT

public:
    ExplanationsDownloadPopup();

    /// Replaces the rows, and the details of the row that was tapped.
    void setDataProvider(SharedList<ExplanationItem> rows);

private:
    void showDetails();
    void onDownload();

    SharedList<ExplanationItem> _rows = makeList<ExplanationItem>();
    List* _list;
    Label* _author;
    Label* _school;
    Label* _description;
};

} // namespace tavelo
