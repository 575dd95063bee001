// The making of the user's own marks. Once the page view has had the icon of a new mark put down, this opens the form
// of the mark's kind (the note popup for a note); a save fills the mark in and has the page view keep it, with a note's
// row in the notes list, and a close has the page view take the icon away. A form's refusal is shown over it.
//
// Nothing is written here: the model saves the user's marks with the rest of their data.
#pragma once

#include "enum/Spread.h"
#include "model/AnnotationItem.h"

#include <QObject>
#include <QSizeF>

#include <map>

namespace tavelo {

class BaseAnimatedPopup;
class DisplayObject;
class MessagePopup;
class NotePopup;
class PageRenderer;
class TaveloEvent;

class MarkMaking : public QObject {
    Q_OBJECT

public:
    /// `screen` owns the forms. The placing itself starts on `renderer`.
    MarkMaking(DisplayObject& screen, PageRenderer& renderer);

private:
    struct Form {
        BaseAnimatedPopup* popup;
        QSizeF size;
        QString startingHint; ///< What the mark is called while its form is open.
        /// Gives the mark what the form holds when it is saved. `save` is its `SAVE`.
        std::function<void(AnnotationItem& mark, const TaveloEvent& save)> fill;
    };

    /// The mark whose icon has been put down, and whose form is open.
    struct Pending {
        AnnotationItemPtr item;
        Side side;
        int pageNumber;
        BaseAnimatedPopup* form;
    };

    void listenTo(BaseAnimatedPopup* form);
    void onAddAnnotation(const TaveloEvent& event);
    void openNote(const Pending& pending, const std::optional<QString>& text);
    /// Whether the answer comes from the form of the mark in the making. Once that has been kept or withdrawn, a late
    /// answer changes nothing.
    bool isFromOpenForm(const TaveloEvent& event) const;
    void onSave(const TaveloEvent& event);
    void onNoteClose(const TaveloEvent& event);
    void withdraw(const TaveloEvent& event);
    void showRefusal(const TaveloEvent& event);
    void complete();

    PageRenderer& _renderer;
    NotePopup* _notePopup;
    MessagePopup* _messagePopup;
    std::map<int, Form> _forms; ///< By the type of the mark.
    std::optional<Pending> _pending;
};

} // namespace tavelo
