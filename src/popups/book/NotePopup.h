// Where the user reads and edits the text of one of their note marks. Closing it writes the text into the mark and
// raises `CLOSE` {description, hint, item} (a `NoteClosePayload`); its remove button raises `DELETE` {item, page} (a
// `NoteDeletePayload`) and leaves the mark as it was. Each showing raises exactly one of the two.
#pragma once

#include "model/AnnotationItem.h"
#include "popups/base/BaseAnimatedPopup.h"

namespace tavelo {

class Label;
class TextArea;

class NotePopup : public BaseAnimatedPopup {
    Q_OBJECT

public:
    /// The length of a note's hint, before "...".
    static constexpr int HINT_LENGTH = 20;

    NotePopup();

    /// The text area takes the mark's text each time the popup joins the stage.
    void setItem(AnnotationItemPtr item) { _item = std::move(item); }
    /// Kept for the caller, which places a new note on this page.
    int page() const { return _page; }
    void setPage(int page) { _page = page; }

    QString information() const;
    /// For a text other than the mark's own, once the popup is on the stage.
    void setInformation(const QString& text);

private:
    void onAdded();
    void onClose();
    void onRemove();

    AnnotationItemPtr _item;
    int _page = 0;
    Label* _title;
    TextArea* _text;
};

} // namespace tavelo
